#pragma once

#include "engine/scene/component.h"
#include "framework/framework.h"

namespace framework {

/// Something that the `TickManager` calls every frame and every fixed step. It must also be `Tracked`.
class ITickable {
 public:
  virtual ~ITickable() = default;

  /// The group in which the manager files it.
  virtual int GetId() const = 0;
  virtual void OnTickableEnabled() = 0;
  virtual void OnTickableDisabled() = 0;
  /// `dt` is the frame's game time in seconds.
  virtual void OnTickableUpdated(float dt) = 0;
  virtual void OnTickableFixedUpdated(float dt) = 0;
  virtual void SetListIndex(int index) = 0;
  virtual int GetListIndex() const = 0;
};

/// A component that is ticked while it is enabled, in the order in which all were last enabled.
/// A subclass that overrides one of the four enable and disable hooks calls the base.
class TickableBehaviour : public Component, public ITickable {
 public:
  int GetId() const override { return kSharedGroup; }
  void OnTickableEnabled() override;
  void OnTickableDisabled() override;
  void OnTickableUpdated(float /*dt*/) override {}
  void OnTickableFixedUpdated(float /*dt*/) override {}
  void SetListIndex(int index) override { _listIndex = index; }
  /// Its place in its group when it joined.
  int GetListIndex() const override { return _listIndex; }

 protected:
  void OnEnable() override { OnTickableEnabled(); }
  void OnDisable() override { OnTickableDisabled(); }

 private:
  static constexpr int kSharedGroup = 0;

  bool _isAdded = false;
  int _listIndex = -1;
};

}  // namespace framework
