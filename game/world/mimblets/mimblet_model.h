#pragma once

#include "game/data/tables/table_rows.h"
#include "game/world/pickups/ring_pickup.h"

namespace game {

/// A mimblet for show. In the showcase its ring counts the videos that make it real; in the book it has none.
class MimbletModel : public RingPickup {
 public:
  static constexpr float kShowcaseScale = 2;

  MimbletType type = MimbletType::None;
  Ref<WorldText> txtInfoReward;
  RawMimblet rawMimblet;

  /// Sets it up as the showcase's model, at the origin of its parent.
  void SetInfo();

 private:
  std::string AdPlacement() const override;
  void OnRewardComplete() override;

  /// Videos watched so far.
  int currentReward = 0;
};

}  // namespace game
