/*
 * Follows the upgrade of the house from the needed mimblets and gold to its lasting benefits.
 * Stocking the house moves the HUD's percentage, the panel's button raises the level, and a
 * showcase offers, for videos, a kind that the current level still lacks. The tests share the
 * small table built by the fixture, and their expected numbers follow from it.
 */
#include "engine/text/world_text.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"
#include "game/world/pickups/progress_reward.h"
#include "tests/game/progression/progression_test.h"

namespace game {
namespace {

using enum MimbletType;

class UpgradeTest : public ProgressionTest {
 protected:
  /// Two upgrades in four rows, so that the top level is lower than the number of rows.
  UpgradeTest() {
    options.alterData = [](GameData& data) {
      const auto row = [](int level, MimbletType kind, int count) {
        RawUpgrade row;
        row.BaseLevel = level;
        row.MimbletType = kind;
        row.RequireMimbletQty = count;
        row.RequireCash = 1000 * level;
        row.Benefit = 50;
        row.LockTime = 5;
        return row;
      };
      // Level 1 has three rows and level 2 has one; level 3 has none and is therefore the top.
      data.rawUpgradeData.rawUpgrades = {row(1, Mosspuff, 2), row(1, Toastle, 1), row(1, Sockhop, 1),
                                         row(2, Teapotamus, 1)};
      data.gameConfig.timeSpawnMimbletUpgrade = 20;
      for (RawMimblet& kind : data.rawMimbletData.rawMimblets) kind.Reward = 2;
    };
  }

  static UpgradePanel& Panel() { return *Ui().upgradePanel; }
  static int Level() { return Profile().upgradeBaseLevelProfiles.houseLevel; }
  static MimbletModel* Showcase() { return Root()._spawnMimbletForUpgrade->CurrentModel(); }

  // Only opening and clearing decide the result. The tap may fail, since the board is hidden at
  // the top level.
  [[nodiscard]] bool TapUpgrade() {
    if (!pilot->Open(*Hud().btnUpgrade, Panel())) return false;
    (void)pilot->Hand().Tap(Panel().btnUpgrade->Object());
    return pilot->ClearScreen();
  }
};

TEST_F(UpgradeTest, ItNeedsEveryRequirementTakesOnlyTheGoldAndEndsAtALevelWithoutRows) {
  Start();
  const auto expectHud = [](std::string_view percent, bool hasDot) {
    EXPECT_EQ(Hud().txtPercentUpgrade->text, percent);
    EXPECT_EQ(Hud().redDotUpgrade->IsActive(), hasDot);
  };
  for (const MimbletType kind : {Mosspuff, Toastle, Teapotamus}) Stock(PlayerHouse(), kind);
  // One of four requirements is met, Toastle. The second Mosspuff, Sockhop and the gold are still
  // open, and Teapotamus belongs to level 2. Gold and Sockhop then make it three of four, or 75%.
  expectHud("25%", false);
  Profile().ChangeGold(10000 - Profile().Gold);
  Stock(PlayerHouse(), Sockhop);
  expectHud("75%", false);
  ASSERT_TRUE(TapUpgrade());
  EXPECT_EQ(Level(), 1);

  Stock(PlayerHouse(), Mosspuff);
  expectHud("100%", true);
  const std::string oldLabel = PlayerHouse().txtCollectionBonusGold->text;
  // The Teapotamus stocked at the start already meets level 2, so two taps lead from level 1 to 3.
  ASSERT_TRUE(TapUpgrade() && TapUpgrade());
  const std::string label = PlayerHouse().txtCollectionBonusGold->text;
  EXPECT_NE(label, oldLabel);

  for (int launch = 0; launch < 2; ++launch) {
    // A further tap at the top must change nothing. Gold is 10000 - 1000 - 2000 = 7000, the five
    // mimblets stay, the rate is 1 + 2 x 0.5 = 2 and the lock time is 2 x 5 = 10. The second pass
    // expects the same after a restart.
    ASSERT_TRUE(TapUpgrade());
    EXPECT_EQ(Level(), 3);
    EXPECT_EQ(Profile().Gold, 7000);
    EXPECT_EQ(Profile().mimbletInventory.size(), 5u);
    EXPECT_FLOAT_EQ(Profile().GetRateGold(), 2);
    EXPECT_EQ(Profile().upgradeBaseLevelProfiles.bonusLockTime, 10);
    EXPECT_EQ(PlayerHouse().txtCollectionBonusGold->text, label);
    EXPECT_TRUE(Panel().topLevelNotice->IsActive());
    EXPECT_FALSE(Panel().board->IsActive() || Hud().redDotUpgrade->IsActive());
    if (launch == 0) Relaunch();
  }
}

TEST_F(UpgradeTest, TheShowcaseSellsWhatIsMissingForVideosAndMovesOnWithTheLevel) {
  Start();
  for (const MimbletType kind : {Toastle, Sockhop}) Stock(PlayerHouse(), kind);
  Profile().ChangeGold(1000 - Profile().Gold);
  ASSERT_TRUE(StepUntil(Showcase, 20));
  EXPECT_EQ(Showcase()->type, Mosspuff);
  ASSERT_TRUE(WatchAt(*Showcase()->progressReward));
  // A full spawn interval passes here, and the half-paid offer must keep its 1/2.
  StepSeconds(20);
  EXPECT_EQ(Showcase()->progressReward->txtInfoReward->text, "1/2");
  ASSERT_TRUE(WatchAt(*Showcase()->progressReward));
  EXPECT_EQ(Videos().lastImpression.placement, "watch_ads_mimbletMosspuff");
  EXPECT_FALSE(Showcase());
  // The earned mimblet moves in without being bought, so gold stays at 1000.
  ASSERT_TRUE(StepUntil([] { return Profile().mimbletInventory.size() == 3; }, 15));
  EXPECT_EQ(Profile().Gold, 1000);

  // A second one is needed, so the same kind is shown anew.
  ASSERT_TRUE(pilot->GoHome() && StepUntil(Showcase, 20));
  EXPECT_EQ(Showcase()->progressReward->txtInfoReward->text, "0/2");
  Stock(PlayerHouse(), Mosspuff);
  ASSERT_TRUE(TapUpgrade());
  // The level is now 2, whose only row asks for Teapotamus.
  EXPECT_EQ(Showcase()->type, Teapotamus);
}

TEST_F(UpgradeTest, WithAFullHouseTheEarnedMimbletWaitsAndIsStillFreeLater) {
  Start();
  while (PlayerHouse().FindFreeSlot()) Stock(PlayerHouse(), Teapotamus);
  ASSERT_TRUE(StepUntil(Showcase, 20));
  // Copied before the videos, because the showcase is gone once the last one has been watched.
  const MimbletType kind = Showcase()->type;
  while (Showcase()) ASSERT_TRUE(WatchAt(*Showcase()->progressReward));
  StepSeconds(1);
  const auto mimblets = Use<Scene>().FindAll<MimbletMonster>();
  const auto gift = std::ranges::find_if(mimblets, [](const auto& each) { return each->isFree; });
  ASSERT_NE(gift, mimblets.end());
  EXPECT_EQ((*gift)->mimbletType, kind);

  // Puts off the next showcase while the gift is being fetched.
  Config().timeSpawnMimbletUpgrade = 1000;
  ASSERT_TRUE(pilot->Sell(*SlotsOf(PlayerHouse()).front()));
  // Read after the sale, so that its proceeds do not hide a payment. Gold may rise in the meantime
  // but must not fall.
  const int gold = Profile().Gold;
  ASSERT_TRUE(pilot->Buy(**gift));
  EXPECT_GE(Profile().Gold, gold);
}

}  // namespace
}  // namespace game
