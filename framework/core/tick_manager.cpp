/*
 * Files the registered objects in lists by group id and calls them on every update and fixed
 * update. The map finds a group by its id, while `_keyList` holds the ids in the order of a pass.
 * A group that has become empty stays in both, so it has its old place when it is used again.
 */
#include "framework/core/tick_manager.h"

#include "engine/core/clock.h"

namespace framework {
namespace {

constexpr std::size_t kExpectedGroups = 1000;
constexpr std::size_t kExpectedGroupSize = 500;

}  // namespace

void TickManager::Init() { _keyList.reserve(kExpectedGroups); }

void TickManager::AddTickable(ITickable& tickable) {
  const auto [entry, isNew] = _groups.try_emplace(tickable.GetId());
  auto& [id, group] = *entry;
  if (isNew) {
    group.reserve(kExpectedGroupSize);
    _keyList.push_back(id);
  }
  group.emplace_back(tickable);
  tickable.SetListIndex(static_cast<int>(group.size()) - 1);
}

void TickManager::RemoveTickable(ITickable& tickable) {
  const auto entry = _groups.find(tickable.GetId());
  if (entry == _groups.end()) return;
  Group& group = entry->second;
  // The search goes by address because the stored list index can be out of date: when the first of
  // three leaves, the last moves to 1 but still holds 2.
  const auto place = std::ranges::find(group, &tickable, &Ref<ITickable>::Get);
  if (place != group.end()) group.erase(place);
}

TickManager::Group TickManager::TickableList() const {
  Group all;
  for (const int id : _keyList) std::ranges::copy(_groups.at(id), std::back_inserter(all));
  return all;
}

void TickManager::OnUpdate() { Pass(&ITickable::OnTickableUpdated, Time::Delta()); }

void TickManager::OnFixedUpdate() { Pass(&ITickable::OnTickableFixedUpdated, Time::kFixedDelta); }

void TickManager::Pass(void (ITickable::*tick)(float), float dt) {
  // By index, because a tick may add and remove.
  for (std::size_t i = 0; i < _keyList.size(); ++i) {
    // A tick may add a group, but a `std::map` does not move its other entries, so this reference
    // stays valid.
    const Group& group = _groups.at(_keyList[i]);
    for (std::size_t j = 0; j < group.size(); ++j) {
      if (ITickable* tickable = group[j].Get()) (tickable->*tick)(dt);
    }
  }
}

}  // namespace framework
