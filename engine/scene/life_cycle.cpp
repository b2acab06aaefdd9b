/*
 * Moves components through their hooks. `Admit` puts a new one in `_fresh`; when the outermost
 * `Build` ends, it is validated, marked as built and given to `Reconcile`, which creates, enables
 * or disables it to match its switches. Enabling queues it for `StartPending` or, if it has
 * started before, puts it back on the tick lists that `Run` walks. Hooks may destroy components,
 * so the lists hold `Ref`s that are tested before use.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace engine {

void LifeCycle::Build(const std::function<void()>& build) {
  if (_isBuilding) return build();
  _isBuilding = true;
  try {
    build();
    // Validating may add components, which are then validated too.
    for (std::size_t i = 0; i < _fresh.size(); ++i) {
      if (Component* component = _fresh[i].Get()) component->OnValidate();
    }
  } catch (...) {
    _isBuilding = false;
    _fresh.clear();
    throw;
  }
  _isBuilding = false;
  for (const Ref<Component>& component : _fresh) {
    if (component) component->_isBuilt = true;
  }
  // `_fresh` is emptied before any hook runs, because a hook may begin a build of its own.
  Reconcile(std::exchange(_fresh, {}));
}

void LifeCycle::Admit(Component& component) {
  Build([&] { _fresh.push_back(component); });
}

bool LifeCycle::ShouldExist(const Component& component) {
  return component._isBuilt && !component._isEnding && component.Object().IsActiveInHierarchy();
}

void LifeCycle::Reconcile(Components components) {
  SortByExecutionOrder(components);
  // Any hook may flip switches or destroy things, so each step looks at the component afresh.
  for (const Ref<Component>& component : components) {
    // All are created before the first is enabled, so `OnEnable` can count on what the others in
    // the batch set up in `OnCreate`.
    if (!component || component->_isCreated || !ShouldExist(*component)) continue;
    component->_isCreated = true;
    Call(*component, &Component::OnCreate);
  }
  for (const Ref<Component>& component : components) {
    if (!component) continue;
    const bool shouldLive = component->_isEnabled && ShouldExist(*component);
    if (shouldLive && !component->_isLive) {
      Enable(*component);
    } else if (!shouldLive && component->_isLive) {
      Disable(*component);
    }
  }
}

void LifeCycle::End(const Components& components) {
  Components ending;
  for (const Ref<Component>& component : components) {
    // One that is already ending is skipped, so a second `End` from within a hook does not repeat
    // `OnDestroy`.
    if (component && !std::exchange(component->_isEnding, true)) ending.push_back(component);
  }
  Reconcile(ending);
  Notify(std::move(ending), &Component::OnDestroy);
}

void LifeCycle::Enable(Component& component) {
  // Set ahead of the hook, so that a component that switches itself off in `OnEnable` is seen as
  // live and gets its `OnDisable`.
  component._isLive = true;
  if (component._isStarted) {
    JoinTicks(component);
  } else {
    _awaitingStart.push_back(component);
  }
  Call(component, &Component::OnEnable);
}

void LifeCycle::Disable(Component& component) {
  component._isLive = false;
  ++component._timesDisabled;
  Call(component, &Component::OnDisable);
}

void LifeCycle::StartPending() {
  // `OnStart` may enable further components, and these start in the same call.
  while (!_awaitingStart.empty()) {
    Components starting = std::exchange(_awaitingStart, {});
    SortByExecutionOrder(starting);
    for (const Ref<Component>& component : starting) {
      // One that is no longer live leaves the queue unstarted, and `Enable` queues it again later.
      if (!component || !component->_isLive || std::exchange(component->_isStarted, true)) continue;
      JoinTicks(*component);
      Call(*component, &Component::OnStart);
    }
  }
}

void LifeCycle::JoinTicks(Component& component) {
  for (TickList* list : {&_fixedUpdates, &_updates, &_lateUpdates}) {
    if (!(component._wantedTicks & list->tick) || (component._listedTicks & list->tick)) continue;
    component._listedTicks |= list->tick;
    list->joining.push_back(component);
  }
}

void LifeCycle::Run(TickList& list, void (Component::*hook)()) {
  // Newcomers wait in `joining`, so `members` does not change under the loop below; one that joins
  // during a hook gets its first tick in the next run.
  if (!list.joining.empty()) {
    list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
    list.joining.clear();
    SortByExecutionOrder(list.members);
  }
  for (const Ref<Component>& component : list.members) {
    if (component && component->_isLive) Call(*component, hook);
  }
  std::erase_if(list.members, [&](const Ref<Component>& component) {
    if (!component) return true;
    if (component->_isLive && (component->_wantedTicks & list.tick)) return false;
    component->_listedTicks &= ~list.tick;
    return true;
  });
}

void LifeCycle::SortByExecutionOrder(Components& components) {
  const auto order = [](const Ref<Component>& component) {
    return component ? component->ExecutionOrder() : 0;
  };
  // A stable sort keeps components of equal order in the sequence in which they were added.
  if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

void LifeCycle::ReportFault(const Component& component, const std::exception& error) {
  Log::Fault(fmt::format("{} on \"{}\"", TypeName(typeid(component)), component.Object().name), error);
}

}  // namespace engine
