/*
 * Plays the first minutes of the game through `pilot` and compares the profile and the houses
 * after each stage. The three tests cover buying, collecting and selling with a relaunch in
 * between, robbing a bot, and opening the second floor with a video. Steps that later ones depend
 * on are asserted, so a failed touch ends the test there. The rest use expectations and let it go
 * on.
 */
#include "game/characters/bots/bot_controller.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

/// Played from start to end by touches alone.
using FirstGameTest = GameTest;

// Returns null while no mimblet on the road is within the player's gold, which lets `StepUntil`
// use the function itself as its condition.
MimbletMonster* NearestAffordable() {
  const auto distanceTo = [](const MimbletMonster& each) {
    return Distance(each.Object().Position(), Pilot::Position());
  };
  MimbletMonster* nearest = nullptr;
  for (const Ref<MimbletMonster>& each : Root()._mimbletSpawnManager->mimblets) {
    if (each->rawMimblet.BuyCost > Profile().Gold) continue;
    if (!nearest || distanceTo(*each) < distanceTo(*nearest)) nearest = each.Get();
  }
  return nearest;
}

TEST_F(FirstGameTest, ANewPlayerBuysCollectsAndSellsAndFindsAllAsItWasLeft) {
  // Must be set before `Start`, because the launch otherwise marks the character as chosen
  // already.
  asksForCharacter = true;
  Start();
  const double start = run->Seconds();
  ASSERT_TRUE(pilot->ChooseCharacter(SexType::Woman));
  ASSERT_TRUE(StepUntil(NearestAffordable));
  // No frame runs between the wait and this call, so the search finds a mimblet again and the
  // result is not null.
  MimbletMonster& mimblet = *NearestAffordable();
  ASSERT_TRUE(pilot->Buy(mimblet));
  EXPECT_LT(run->Seconds() - start, 30);
  EXPECT_EQ(Profile().Gold, PlayerProfiles::kStartingGold - mimblet.rawMimblet.BuyCost);

  ASSERT_TRUE(StepUntil([&] { return mimblet.slot->money > 0; }, 60));
  const int goldBefore = Profile().Gold;
  ASSERT_TRUE(pilot->Collect(*mimblet.slot));
  const int gold = Profile().Gold;
  EXPECT_GT(gold, goldBefore);

  // Copied, because `mimblet` belongs to the scene that `Relaunch` ends.
  const RawMimblet row = mimblet.rawMimblet;
  Relaunch();
  EXPECT_EQ(Profile().Gold, gold);
  const Slot& slot = *SlotsOf(PlayerHouse()).front();
  ASSERT_TRUE(slot.IsOccupied());
  EXPECT_EQ(slot._mimbletMonster->mimbletType, row.MimbletType);
  ASSERT_TRUE(pilot->Sell(slot));
  // A lower bound, which leaves room for money the slot has earned since the relaunch.
  EXPECT_GE(Profile().Gold, gold + row.SellPrice);
  EXPECT_TRUE(Profile().mimbletInventory.empty());
}

TEST_F(FirstGameTest, APlayerStrikesANeighbourRobsItAndLocksTheDoor) {
  Start();
  ASSERT_TRUE(pilot->LookAt(Bot().Object().Position()));
  ASSERT_TRUE(pilot->Strike(Bot(), 40));
  ASSERT_TRUE(pilot->Steal(*Bot().Home().GetRandomSlotWithMimblet()));
  ASSERT_TRUE(pilot->CarryHome());
  // A new profile owns nothing, so the single entry is the stolen mimblet.
  EXPECT_EQ(Profile().mimbletInventory.size(), 1u);
  EXPECT_TRUE(pilot->LockHouse());
}

TEST_F(FirstGameTest, TheSecondFloorOpensForAWholeVideoAndCanBeWalkedTo) {
  Start();
  const ProgressReward& ring = *PlayerHouse().unlockFloorReward->progressReward;
  // `&&` stops at the first failure, so the advertisement is closed only if filling the ring
  // succeeded. Closing it early must leave the floor locked.
  ASSERT_TRUE(pilot->FillRing(ring) && pilot->CloseAd());
  EXPECT_FALSE(PlayerHouse().SecondFloor().isUnlocked);
  StepSeconds(1);
  ASSERT_TRUE(pilot->FillRing(ring) && pilot->WatchAd());
  ASSERT_TRUE(PlayerHouse().SecondFloor().isUnlocked);
  EXPECT_TRUE(pilot->StepOn(*SlotsOf(PlayerHouse()).back()));
  EXPECT_TRUE(pilot->GoHome());
}

}  // namespace
}  // namespace game
