#pragma once

#include "game/world/pickups/ring_pickup.h"

namespace game {

/// The pad that opens the player's second floor for good, for one video.
class UnlockFloorReward : public RingPickup {
 public:
  Ref<House> house;

 private:
  void OnValidate() override;
  void Action() override { ProgressRewardAction(); }
  void ProgressRewardAction() { RingPickup::Action(); }
  std::string AdPlacement() const override { return "unlock_floor_2"; }
  void OnRewardComplete() override;
};

}  // namespace game
