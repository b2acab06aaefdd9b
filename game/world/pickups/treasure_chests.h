#pragma once

#include <array>
#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/transform.h"
#include "game/data/tables/table_rows.h"
#include "game/world/pickups/ring_pickup.h"

namespace game {

/// A chest on the map. A free one opens at a touch, any other after its ring and a video.
class TreasureChestReward : public RingPickup {
 public:
  ChestType chestType = ChestType::None;
  Ref<Animator> animator;
  /// What it holds. Set it before the chest is activated.
  RawTreasure chest;

  void CollectAward();

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  std::string AdPlacement() const override { return "watch_ads_treasureChest"; }
  void OnRewardComplete() override;

  Routine OpenChest();

  bool _isOpening = false;
};

/// Keeps one chest at a time on the map.
class MiniEventManager : public Component {
 public:
  /// Golden, silver, wooden. They start out inactive.
  std::array<Ref<TreasureChestReward>, 3> treasureChests;
  std::vector<Ref<SceneObject>> posTreasureChests;

  void SetInfo() { ActiveChest(); }
  /// Starts the wait for the next chest.
  void SpawnChest() { ActiveChest(); }

 private:
  EnabledRoutine ActiveChest();
  void GetChest();
  void SetupChest2(const RawTreasure& row, const Pose& point);
};

}  // namespace game
