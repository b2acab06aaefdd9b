#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/ref.h"

namespace engine {

class Collider;
class SceneObject;

/// One piece of behaviour or data on a scene object. The scene calls its hooks.
class Component : public Tracked {
 public:
  /// The object that carries this component. It is not known yet in a constructor.
  SceneObject& Object() const { return *_object; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// True between `OnEnable` and `OnDisable`: it is enabled, and its object is active in the hierarchy.
  bool IsLive() const { return _isLive; }
  /// How often it has gone from live to not live.
  std::uint32_t TimesDisabled() const { return _timesDisabled; }

  /// True from the moment its destruction begins, so already in its last `OnDisable`.
  bool IsEnding() const { return _isEnding; }

  /// Takes this component off its object at once.
  void Remove();

  /// Components with lower numbers get each hook first.
  virtual int ExecutionOrder() const { return 0; }

 protected:
  /// Once, when the tree has been built and before any other hook, active or not: find siblings here.
  virtual void OnValidate() {}
  /// Once, when the object is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame in which it is live.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Once, if it was created.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnMessage(std::string_view /*message*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 private:
  friend class LifeCycle;
  friend class Scene;
  friend class SceneObject;

  enum Tick : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // A component that leaves one of these as it is signs off from it at the first call, and costs nothing
  // after.
  virtual void OnFixedUpdate() { _wantedTicks &= ~kFixedUpdate; }
  virtual void OnUpdate() { _wantedTicks &= ~kUpdate; }
  virtual void OnLateUpdate() { _wantedTicks &= ~kLateUpdate; }

  SceneObject* _object = nullptr;
  std::uint32_t _timesDisabled = 0;
  std::uint8_t _wantedTicks = kFixedUpdate | kUpdate | kLateUpdate;
  std::uint8_t _listedTicks = 0;
  bool _isEnabled = true;
  bool _isBuilt = false;
  bool _isCreated = false;
  bool _isLive = false;
  bool _isStarted = false;
  bool _isEnding = false;
};

}  // namespace engine
