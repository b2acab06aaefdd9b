#pragma once

#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

/// Decides which hook of which component is due, and calls it.
class LifeCycle {
 public:
  using Components = std::vector<Ref<Component>>;

  /// Holds back the hooks of all components that `build` adds until it, and any build around it, has
  /// returned.
  void Build(const std::function<void()>& build);
  void Admit(Component& component);

  /// Creates, enables and disables until each component's state matches its switches.
  void Reconcile(Components components);
  /// Disables all, then lets each know that it is destroyed.
  void End(const Components& components);

  void StartPending();
  void FixedUpdate() { Run(_fixedUpdates, &Component::OnFixedUpdate); }
  void Update() { Run(_updates, &Component::OnUpdate); }
  void LateUpdate() { Run(_lateUpdates, &Component::OnLateUpdate); }

  /// Calls a hook, by execution order, on those of the components that have been created.
  template <class Hook, class... Args>
  static void Notify(Components components, Hook hook, Args&... args) {
    SortByExecutionOrder(components);
    for (const Ref<Component>& component : components) {
      if (component && component->_isCreated) Call(*component, hook, args...);
    }
  }

 private:
  /// The components that get one of the per-frame hooks.
  struct TickList {
    Component::Tick tick;
    Components members;
    Components joining;
  };

  template <class Hook, class... Args>
  static void Call(Component& component, Hook hook, Args&... args) {
    try {
      (component.*hook)(args...);
    } catch (const std::exception& error) {
      ReportFault(component, error);
    }
  }
  static void ReportFault(const Component& component, const std::exception& error);
  static void SortByExecutionOrder(Components& components);
  static bool ShouldExist(const Component& component);

  void Enable(Component& component);
  void Disable(Component& component);
  void JoinTicks(Component& component);
  void Run(TickList& list, void (Component::*hook)());

  bool _isBuilding = false;
  Components _fresh;
  Components _awaitingStart;
  TickList _fixedUpdates{Component::kFixedUpdate};
  TickList _updates{Component::kUpdate};
  TickList _lateUpdates{Component::kLateUpdate};
};

}  // namespace engine
