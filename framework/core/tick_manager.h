#pragma once

#include <map>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/core/tickable_behaviour.h"

namespace framework {

/// Ticks every registered object: the groups in the order of their first use, each in order of joining.
///
/// A pass walks the live lists. Who joins during it is ticked in it, and who leaves at or before the current
/// place makes the next in line miss it.
class TickManager : public Singleton<TickManager> {
 public:
  using Group = std::vector<Ref<ITickable>>;

  static constexpr SingletonAttribute kSingleton{"UpdateManager", true};

  void AddTickable(ITickable& tickable);
  void RemoveTickable(ITickable& tickable);

  const std::map<int, Group>& TickableDict() const { return _groups; }
  /// All registered objects, in the order of a pass.
  Group TickableList() const;

  int ExecutionOrder() const override { return -4997; }

 private:
  void Init() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void Pass(void (ITickable::*tick)(float), float dt);

  std::map<int, Group> _groups;
  std::vector<int> _keyList;
};

}  // namespace framework
