#pragma once

#include "engine/async/routine.h"
#include "game/world/pickups/ring_pickup.h"

namespace game {

/// A lock pad. The normal one locks its house at a step; the reward one for much longer, after a video.
class LockBase : public RingReward {
 public:
  bool isLockReward = false;
  Ref<WorldText> lockHouseTimerTxt;
  Ref<LockBaseButton> lockBaseButton;
  Ref<House> house;
  /// Shown while the pad is idle; the second only on a normal pad.
  Ref<SceneObject> keyObject;
  Ref<SceneObject> textFree;

  bool IsLocked() const { return isLocked; }
  /// Makes the pad look idle.
  void SetInfo();
  /// Shows how long a lock would last.
  void TextTimeLock();
  void LockDoor();
  /// Ends the countdown. The walls and the pads are then the caller's to see to.
  void StopLock() { cts.Cancel(); }
  /// Makes the pad idle again.
  void Release();

 private:
  void OnValidate() override;
  std::string AdPlacement() const override { return "watch_ads_lock_house"; }
  void OnRewardComplete() override;

  float DrawDuration();
  Routine LockTimerAsync(CancellationToken token);
  void UpdateLockText(float timeLeft);

  bool isLocked = false;
  /// Seconds left of the running lock.
  float lockDuration = 60;
  /// The bonus seconds in the last duration that was drawn.
  float deltaLockDuration = 0;
  CancellationSource cts;
};

/// The trigger of a lock pad. It heeds only the owner of the house.
class LockBaseButton : public Component {
 public:
  Ref<LockBase> lockBase;

 private:
  void OnValidate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace game
