/*
 * Owns the pools of a scene and finds them by id, which is the template's own id unless a custom
 * one is given. Requests for a pool run through CreatePool, which returns an existing pool or sets
 * up a new one. Register then initializes it and stores it in the map. The first manager created
 * becomes the shared instance and takes over the predefined pools.
 */
#include "framework/core/pools/template_pool_manager.h"

#include <utility>

#include "engine/core/log.h"

namespace framework {
namespace {

constexpr int kDefaultPreloadCount = 5;

}  // namespace

void TemplatePoolManager::OnCreate() {
  if (_instance) {
    return Log::Error("You cannot have more than one instance of TemplatePoolManager in the scene!");
  }
  _instance = this;
  // Ownership moves from the list to the map, and the list is left empty. Pools that fail to
  // initialize are dropped.
  for (std::unique_ptr<TemplatePool>& pool : std::exchange(predefinedPools, {})) Register(std::move(pool));
}

TemplatePool* TemplatePoolManager::GetPool(const Template& prefab, bool createIfNotExists) {
  return GetPool(prefab, kDefaultPreloadCount, createIfNotExists);
}

TemplatePool* TemplatePoolManager::GetPool(const Template& prefab, int preloadCount, bool) {
  if (!prefab) return NoPoolForEmptyTemplate();
  return CreatePool(prefab, true, preloadCount, 0);
}

TemplatePool* TemplatePoolManager::GetPool(int id, const Template& prefab, bool) {
  if (!prefab) return NoPoolForEmptyTemplate();
  // Pools requested by id start without preloaded copies and without a limit.
  return CreatePool(id, prefab, true, 0, 0);
}

TemplatePool* TemplatePoolManager::CreatePool(const Template& prefab, bool warmOnLoad, int preloadCount,
                                              int capacity) {
  return CreatePool(prefab.Id(), prefab, warmOnLoad, preloadCount, capacity);
}

TemplatePool* TemplatePoolManager::CreatePool(int id, const Template& prefab, bool warmOnLoad,
                                              int preloadCount, int capacity) {
  if (!prefab) {
    Log::Error("Creating pool with null object");
    return nullptr;
  }
  // An existing pool is returned unchanged, so the preload count and capacity of a later call have
  // no effect on it.
  if (TemplatePool* existing = FindPool(id)) return existing;

  auto pool = std::make_unique<TemplatePool>();
  pool->sourcePrefab = prefab;
  pool->WarmOnLoad = warmOnLoad;
  pool->PreloadCount = preloadCount;
  pool->Capacity = capacity;
  // Init derives the pool's id from these fields, and it must equal the id searched for above.
  // With id 7 and a template id of 42, customID becomes 7; with id 42 the template's own id
  // serves.
  pool->useCustomID = id != prefab.Id();
  if (pool->useCustomID) pool->customID = id;
  return Register(std::move(pool));
}

void TemplatePoolManager::CreatPoolIfNotExisted(const Template& prefab, bool, int preloadCount,
                                                int capacity) {
  if (prefab) CreatePool(prefab, true, preloadCount, capacity);
}

void TemplatePoolManager::DestroyPool(TemplatePool& pool) {
  // This destroys only the waiting objects; those handed out live on.
  pool.ClearCache();
  // Erasing frees the pool, so the reference is dead afterwards.
  _pools.erase(pool.ID());
}

Routine TemplatePoolManager::CoDestroyPoolSlowly() {
  // Pools may come and go during the waits.
  std::vector<Ref<TemplatePool>> pools;
  // Tracked references are collected first because a map iterator would not survive the removal of
  // its pool during a wait.
  for (const auto& [id, pool] : _pools) pools.emplace_back(*pool);
  // Caches are emptied one pool after another, an object per frame, and the pools stay in the map.
  for (const Ref<TemplatePool>& pool : pools) {
    if (!pool) continue;
    const Routine clearing = pool->CoClearCache();
    co_await clearing;
  }
}

TemplatePool* TemplatePoolManager::NoPoolForEmptyTemplate() {
  Log::Error("Trying to get pool for null object");
  return nullptr;
}

TemplatePool* TemplatePoolManager::FindPool(int id) const {
  const auto found = _pools.find(id);
  return found == _pools.end() ? nullptr : found->second.get();
}

TemplatePool* TemplatePoolManager::Register(std::unique_ptr<TemplatePool> pool) {
  // Init has to run first, since it sets the id used as the key.
  if (!pool->Init(Object())) return nullptr;
  const int id = pool->ID();
  // When the id is taken, the map keeps its first pool and the new one is discarded at the end of
  // this function. The caller then gets the first pool.
  const auto [entry, isNew] = _pools.try_emplace(id, std::move(pool));
  if (!isNew) {
    Log::Error(
        "TemplatePoolManager has a several pools with the same ID. Please make sure that all your pools have "
        "unique IDs");
  }
  return entry->second.get();
}

}  // namespace framework
