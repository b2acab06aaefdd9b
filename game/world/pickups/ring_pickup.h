#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// Something that asks for a video when its ring is full, and hands out a reward for it.
class RingReward : public Component {
 public:
  Ref<ProgressReward> progressReward;

  /// For when the player enters. One who is thrown there by a blow has asked for nothing, and is ignored.
  void StartFilling();

 protected:
  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Runs when the ring is full.
  virtual void Action();
  /// The name under which the video is reported.
  virtual std::string AdPlacement() const = 0;
  virtual void OnRewardComplete() = 0;
};

/// A ring reward whose own trigger fills the ring for as long as the player stands in it.
class RingPickup : public RingReward {
 protected:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace game
