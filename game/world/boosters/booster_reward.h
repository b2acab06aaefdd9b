#pragma once

#include "game/data/enums.h"
#include "game/world/pickups/ring_pickup.h"

namespace game {

/// A shield or a magic key that lies on the map, to be had for a video.
class BoosterReward : public RingPickup {
 public:
  BoosterType boosterType = BoosterType::None;

 private:
  std::string AdPlacement() const override;
  void OnRewardComplete() override;
  void AddBooster();
};

}  // namespace game
