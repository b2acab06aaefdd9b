#pragma once

#include "framework/core/pools/template_pool_manager.h"

/// Shortcuts that fetch the pool from the scene's manager. Without a manager or a pool they do nothing and
/// give null.
namespace framework::TemplatePoolExtensions {

/// `key` is what one of the manager's `GetPool` takes.
template <class... Key>
TemplatePool* PoolOf(const Key&... key) {
  TemplatePoolManager* manager = TemplatePoolManager::Instance();
  return manager ? manager->GetPool(key..., true) : nullptr;
}

inline SceneObject* PoolInstantiate(const Template& prefab, Vec3 position, Quat rotation,
                                    SceneObject* parent = nullptr) {
  TemplatePool* pool = PoolOf(prefab);
  return pool ? &pool->PoolInstantiate(position, rotation, parent) : nullptr;
}

inline SceneObject* PoolInstantiate(const Template& prefab, SceneObject* parent = nullptr) {
  return PoolInstantiate(prefab, Vec3(0), kNoRotation, parent);
}

inline SceneObject* PoolInstantiate(const Template& prefab, int id, SceneObject* parent = nullptr) {
  TemplatePool* pool = PoolOf(id, prefab);
  return pool ? &pool->PoolInstantiate(parent) : nullptr;
}

inline void PoolDestroy(SceneObject& object, TemplatePool* pool) {
  if (pool) pool->PoolDestroy(object);
}

template <std::derived_from<Template> AnyTemplate>
void PoolDestroy(SceneObject& object, const AnyTemplate& prefab) {
  PoolDestroy(object, PoolOf(prefab));
}

/// An id alone names no template, so it reaches only a pool that exists.
inline void PoolDestroy(SceneObject& object, int id) {
  TemplatePoolManager* manager = TemplatePoolManager::Instance();
  PoolDestroy(object, manager ? manager->FindPool(id) : nullptr);
}

}  // namespace framework::TemplatePoolExtensions
