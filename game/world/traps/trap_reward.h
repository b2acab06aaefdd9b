#pragma once

#include "game/data/enums.h"
#include "game/world/pickups/ring_pickup.h"

namespace game {

/// A trap that lies on the map, to be had for a video.
class TrapReward : public RingPickup {
 public:
  WeaponType weaponType = WeaponType::None;

 private:
  std::string AdPlacement() const override;
  void OnRewardComplete() override;
  void AddTrapToInventory();
};

}  // namespace game
