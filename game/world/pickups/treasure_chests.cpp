/*
 * Runs the chest event: after a wait, a drawn row is loaded into the matching chest object, which
 * is moved to a random point and activated. The player opens it by touch or by video, and it then
 * fills the panel and hides itself. The next wait begins only when SpawnChest is called.
 */
#include "game/world/pickups/treasure_chests.h"

#include "engine/animation/animator.h"
#include "framework/core/weighted_randomizer.h"
#include "game/shortcuts.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/pickups/progress_reward.h"

namespace game {
namespace {

constexpr float kOpeningSeconds = 0.5f;

/// The very first chest is a silver one. Null when no row has any weight.
const RawTreasure* DrawTreasure() {
  WeightedRandomizer<const RawTreasure*> picker;
  for (const RawTreasure& row : Game().rawTreasureData.rawTreasures) {
    // Holds until a first chest has been opened, not merely shown. Without a silver row, the
    // weights decide.
    if (Profile().miniEventProfile.firstCollected == 0 && row.ChestType == ChestType::Silver) return &row;
    picker.AddOrUpdateValue(&row, row.DropRate);
  }
  return picker.GetRandom();
}

}  // namespace

void TreasureChestReward::OnEnable() {
  // The base call connects the ring's signal; without it a full ring would do nothing.
  RingPickup::OnEnable();
  _isOpening = false;
  progressReward->Object().SetActive(chest.UnlockType == UnlockType::Video);
}

void TreasureChestReward::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other) || _isOpening) return;
  if (chest.UnlockType == UnlockType::Video) StartFilling();
  if (chest.UnlockType == UnlockType::Free) OpenChest();
}

void TreasureChestReward::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other)) return;
  progressReward->Object().SetActive(true);
  progressReward->ResetProcess();
}

void TreasureChestReward::OnRewardComplete() {
  progressReward->ResetProcess();
  OpenChest();
  PostponeAdBreak();
}

Routine TreasureChestReward::OpenChest() {
  // Only the first call gets through. The flag is cleared when the chest is next activated.
  if (std::exchange(_isOpening, true)) co_return;
  animator->SetTrigger("isOpen");
  co_await RealSeconds(kOpeningSeconds);

  TreasureChestPanel& panel = *Ui().treasureChestPanel;
  panel.chest = chest;
  panel.Open();
  panel.SetupGold();
  Object().SetActive(false);
  int& firstCollected = Profile().miniEventProfile.firstCollected;
  if (firstCollected == 0) firstCollected = 1;
}

void TreasureChestReward::CollectAward() { Profile().ChangeGold(chest.Gold); }

EnabledRoutine MiniEventManager::ActiveChest() {
  co_await Seconds(Config().timeActiveChest);
  GetChest();
}

void MiniEventManager::GetChest() {
  const Pose point = Random::Pick(posTreasureChests)->WorldPose();
  // With no row to draw, no chest appears.
  if (const RawTreasure* row = DrawTreasure()) SetupChest2(*row, point);
}

void MiniEventManager::SetupChest2(const RawTreasure& row, const Pose& point) {
  // Golden gives index 0 and silver, one below it, gives 1. A type outside the array makes `at`
  // throw.
  TreasureChestReward& chest = *treasureChests.at(IndexOf(ChestType::Golden) - IndexOf(row.ChestType));
  // Filled before activation, because OnEnable reads the unlock type to show or hide the ring.
  chest.chest = row;
  chest.Object().SetWorldPose(point);
  chest.Object().SetActive(true);
}

}  // namespace game
