/*
 * Covers two rewards that arrive on a timer: treasure chests, and a free mimblet that brings up
 * the rating prompt. Both fixtures set the waits in the game data before Start. A chest appears,
 * is opened by a touch or a video and pays on a claim, after which the next wait begins. The
 * prompt follows the gift and every tenth purchase until five stars are given.
 */
#include "engine/text/world_text.h"
#include "game/characters/player/third_person_action.h"
#include "game/ui/notices/rating.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/pickups/progress_reward.h"
#include "game/world/pickups/treasure_chests.h"
#include "tests/game/progression/progression_test.h"

namespace game {
namespace {

class ChestTest : public ProgressionTest {
 protected:
  static constexpr float kWait = 3;

  /// The silver chest has no weight, so only the rule for the first chest can bring it.
  ChestTest() {
    options.alterData = [](GameData& data) {
      data.gameConfig.timeActiveChest = kWait;
      data.rawTreasureData.rawTreasures = {
          {.ChestType = ChestType::Golden, .UnlockType = UnlockType::Video, .DropRate = 1, .Gold = 1500},
          {.ChestType = ChestType::Silver, .UnlockType = UnlockType::Free, .DropRate = 0, .Gold = 200}};
    };
  }

  static TreasureChestPanel& Panel() { return *Ui().treasureChestPanel; }
  static TreasureChestReward* Chest() { return Use<Scene>().Find<TreasureChestReward>(); }

  /// Fails if a second wait were running: that would move the chest.
  void ExpectOneChestAfterTheWait() {
    // Two seconds without a chest and at most 1.1 more until it comes, so the wait is 3 with a
    // small margin.
    StepSeconds(kWait - 1);
    EXPECT_FALSE(Chest());
    ASSERT_TRUE(StepUntil(Chest, 1.1));
    const Vec3 elsewhere = Chest()->Object().Position() + kUp;
    Chest()->Object().SetPosition(elsewhere);
    StepSeconds(kWait);
    EXPECT_LT(Distance(Chest()->Object().Position(), elsewhere), 0.01f);
    Chest()->Object().SetPosition(elsewhere - kUp);
  }
};

TEST_F(ChestTest, TheFirstIsSilverAndOpensAtATouchAndTheNextCostsAVideoAndPaysDoubleForAnother) {
  Start();
  const int gold = Profile().Gold;
  ASSERT_TRUE(StepUntil(Chest));
  EXPECT_EQ(Chest()->chestType, ChestType::Silver);
  pilot->Follow(Chest()->Object(), [] { return Panel().IsVisible(); });
  ASSERT_TRUE(pilot->Tap(*Panel().claimX1));
  EXPECT_EQ(Profile().Gold, gold + 200);
  EXPECT_NE(Videos().lastImpression.placement, "watch_ads_treasureChest");

  Relaunch();
  ASSERT_TRUE(StepUntil(Chest));
  EXPECT_EQ(Chest()->chestType, ChestType::Golden);
  // An ad closed early must neither open the chest nor use it up, so a chest is still there to be
  // watched a second later.
  ASSERT_TRUE(pilot->FillRing(*Chest()->progressReward) && pilot->CloseAd());
  StepSeconds(1);
  ASSERT_TRUE(Chest() && WatchAt(*Chest()->progressReward));
  // The same holds in the panel: after the closed ad it still offers 1500, and the watched one
  // pays 2 x 1500 = 3000.
  ASSERT_TRUE(pilot->Tap(*Panel().claimX2) && pilot->CloseAd());
  EXPECT_EQ(Panel().textGold->text, "1500");
  ASSERT_TRUE(WatchAt(*Panel().claimX2));
  EXPECT_EQ(Profile().Gold, gold + 200 + 3000);
  EXPECT_FALSE(Panel().IsVisible());
  ExpectOneChestAfterTheWait();
}

TEST_F(ChestTest, ItOpensPaysAndStartsItsWaitOnceHoweverOftenItIsTouchedAndTapped) {
  Start();
  const int gold = Profile().Gold;
  ASSERT_TRUE(StepUntil(Chest));
  const Vec3 spot = Chest()->Object().Position();
  for (int touch = 0; touch < 4; ++touch) {
    Teleport(spot);
    Teleport(PlayerHouse().GetPlayerPoint());
  }
  // Claimed before a later touch could have opened it again.
  ASSERT_TRUE(StepUntil([] { return Panel().IsVisible(); }, 0.5));
  for (const Ref<Button>& button : {Panel().claimX1, Panel().claimX1, Panel().claimX2}) {
    // Emitting the signal bypasses the screen, so the second and third clicks arrive even though
    // the first has already claimed. They must add no gold and open no ad.
    button->onClick.Emit();
    Step(4);
  }
  ExpectOneChestAfterTheWait();
  EXPECT_EQ(Profile().Gold, gold + 200);
  EXPECT_FALSE(Panel().IsVisible() || Pilot::Sheet());
}

class RatingTest : public ProgressionTest {
 protected:
  RatingTest() {
    options.alterData = [](GameData& data) { data.gameConfig.timeSpawnMimbletAtHouse = 2; };
  }

  static Rating& Prompt() { return *Ui().rating; }
  // Counts from one, so Star(5) is at(4); the parent of that object is what gets tapped.
  static const SceneObject& Star(int count) { return *Prompt().star.at(count - 1)->Parent(); }

  static MimbletMonster* Gift() {
    for (const auto& mimblet : Use<Scene>().FindAll<MimbletMonster>()) {
      if (mimblet->isFree && mimblet->IsForSale()) return mimblet.Get();
    }
    return nullptr;
  }

  /// Buys, and sells again, until the prompt is up. 0 if twenty purchases do not bring it.
  int PurchasesUntilPrompt() {
    for (int count = 1; count <= 20; ++count) {
      MimbletMonster& mimblet = Offer(MimbletType::Mosspuff, PlayerHouse().GetPlayerPoint());
      Profile().ChangeGold(mimblet.rawMimblet.BuyCost);
      PlayerAction().SetBuyMimbletMonster(mimblet);
      PlayerAction().OnBuyMimbletMonster();
      EXPECT_TRUE(StepUntil([&] { return mimblet.slot->IsOccupied(); }, 20));
      // Sold again at once, so that repeated purchases do not fill the house. The prompt is looked
      // for only after the slot has been cleared.
      PlayerAction().SetSlotButton(mimblet.slot->_slotButton);
      PlayerAction().OnSellMimbletMonster();
      if (Prompt().IsVisible()) return count;
    }
    return 0;
  }
};

TEST_F(RatingTest, TheGiftIsFreeComesOnceAndAsksForARatingThatFiveStarsEndForGood) {
  Start();
  const int gold = Profile().Gold;
  ASSERT_TRUE(StepUntil(Gift));
  // A reference to the live label, so it is read again after the purchase, when the zero price
  // must have gone.
  const WorldText& label = *Gift()->infoTxt;
  EXPECT_TRUE(label.text.ends_with("$0</color>")) << label.text;
  ASSERT_TRUE(pilot->Buy(*Gift()));
  EXPECT_FALSE(label.text.ends_with("$0</color>"));
  EXPECT_EQ(Profile().Gold, gold);
  ASSERT_TRUE(pilot->Tap(Star(5)));
  // Extra taps after the fifth star, even on a lower one, must not lead to a second review.
  ASSERT_TRUE(pilot->Hand().Tap(Star(5)) && pilot->Hand().Tap(Star(1)));
  ASSERT_TRUE(pilot->TapOnSheet("ReviewSubmit"));
  EXPECT_EQ(Online().review.LaunchCount(), 1);

  Relaunch();
  EXPECT_EQ(Profile().mimbletInventory, std::vector{static_cast<int>(kRatingGift)});
  // Five stars are remembered across the restart: twenty purchases, twice the usual interval, pass
  // without a prompt.
  EXPECT_EQ(PurchasesUntilPrompt(), 0);
  EXPECT_FALSE(Gift());
}

TEST_F(RatingTest, EveryTenthPurchaseAsksAgainAfterFewerStars) {
  Start();
  // The count starts over after each prompt, so the second comes at the twentieth purchase in all.
  // Three stars make the prompt close by itself and launch no review.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(PurchasesUntilPrompt(), 10);
    ASSERT_TRUE(pilot->Tap(Star(3)));
    ASSERT_TRUE(StepUntil([] { return !Prompt().IsVisible(); }, 1));
  }
  EXPECT_EQ(Online().review.LaunchCount(), 0);
}

TEST_F(RatingTest, TheIosModeHasNeitherTheGiftNorThePrompt) {
  StartInIosMode();
  EXPECT_EQ(PurchasesUntilPrompt(), 0);
  EXPECT_FALSE(Gift());
}

}  // namespace
}  // namespace game
