/*
 * Buys mimblets through the HUD button and checks the price, the free slot, the cups, the toasts
 * and the save. Most tests set an exact sum of gold, place the player beside an offer with MeetOne
 * and tap. The payment shows at once, while the mimblet still has to travel to its slot, so cups
 * and earnings are checked after stepping the game further.
 */
#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "game/characters/bots/bot_controller.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/notices/rating.h"
#include "game/ui/notices/toasts.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

class BuyingTest : public GameTest {
 protected:
  static constexpr MimbletType kKind = MimbletType::Capnap;

  /// Stands a mimblet at the player's door, and the player beside it.
  MimbletMonster& MeetOne() {
    MimbletMonster& mimblet = Offer(kKind, PlayerHouse().GetPlayerPoint());
    Teleport(mimblet);
    return mimblet;
  }
  bool TapBuy() { return pilot->Tap(*Hud().buyMimbletBtn); }
  // ChangeGold takes a difference, so the wanted sum is turned into one: with 30 in hand,
  // SetGold(100) passes 70.
  static void SetGold(int gold) { Profile().ChangeGold(gold - Profile().Gold); }
  static int Price() { return RowOf(kKind).BuyCost; }
};

TEST_F(BuyingTest, ItTakesThePriceAndAFreeSlotAndAToastSaysWhichIsMissing) {
  Start();
  while (PlayerHouse().FindFreeSlot()) Stock(PlayerHouse(), MimbletType::Toastle);
  const MimbletMonster& mimblet = MeetOne();
  // Gold and a slot are both missing here, yet only the toast about money may show, which fixes
  // the order of the two checks.
  SetGold(Price() - 1);
  ASSERT_TRUE(TapBuy());
  EXPECT_TRUE(Ui().notEnoughMoneyPanel->IsVisible());
  EXPECT_FALSE(Ui().noEmptySlotPanel->IsVisible());

  SetGold(Price());
  ASSERT_TRUE(TapBuy());
  EXPECT_TRUE(Ui().noEmptySlotPanel->IsVisible());
  // A refused purchase must leave the gold untouched.
  EXPECT_EQ(Profile().Gold, Price());

  // The player still stands by the same mimblet, so unlocking the floor is enough for the next tap
  // to succeed.
  PlayerHouse().UnlockFloor2();
  ASSERT_TRUE(TapBuy());
  EXPECT_EQ(Profile().Gold, 0);
  EXPECT_FALSE(Hud().buyMimbletBtn->IsActive());
  // The ground floor is full, so the first slot upstairs is where the mimblet has to arrive.
  const Slot& upstairs = *PlayerHouse().SecondFloor().floorSlots.front();
  ASSERT_TRUE(StepUntil([&] { return upstairs.IsEarning(); }, 60));
  EXPECT_EQ(upstairs._mimbletMonster, &mimblet);
}

TEST_F(BuyingTest, OnlyTheFirstOfAKindEarnsCupsAndOnlyOnceItIsHome) {
  Start();
  SetGold(2 * Price());
  for (int i = 0; i < 2; ++i) {
    MeetOne();
    ASSERT_TRUE(TapBuy());
  }
  // Both are paid for but not yet home, so no cups have been given.
  EXPECT_EQ(Profile().Cup, 0);
  ASSERT_TRUE(StepUntil([] { return Profile().mimbletInventory.size() == 2; }, 30));
  EXPECT_EQ(Profile().Cup, RowOf(kKind).Cup);
  // Two mimblets of one kind count once in the collection.
  EXPECT_EQ(Hud().txtQuantityMimblet->text, "1/184");
}

TEST_F(BuyingTest, AMimbletThatHasJustGoneIsNotPaidFor) {
  Start();
  SetGold(Price());
  // The offer goes either back to the pool or into a bot's slot, which must be free because the
  // result is dereferenced.
  const std::function<void(MimbletMonster&)> waysToGo[] = {
      [](MimbletMonster& mimblet) { mimblet.ReturnToPool(); },
      [](MimbletMonster& mimblet) {
        Slot& slot = *Bot().Home().FindFreeSlot();
        mimblet.OnBuy(slot._mimbletPos->Position(), TargetMoveType::Slot, slot, false);
      }};
  for (const auto& go : waysToGo) {
    MimbletMonster& mimblet = MeetOne();
    go(mimblet);
    Root()._mimbletSpawnManager->RemoveMimblet(mimblet);
    // The tap comes before the trigger has noticed.
    ASSERT_TRUE(Hud().buyMimbletBtn->IsActive());
    // The handler is called directly, so no frame passes in which the button could be hidden
    // first.
    Hud().OnBuyMimblet();
    Step(3);
    EXPECT_EQ(Profile().Gold, Price());
    EXPECT_FALSE(Hud().buyMimbletBtn->IsActive());
  }
}

TEST_F(BuyingTest, AMimbletOnItsWayHomeIsInTheSaveOfAPauseAndOfTheQuit) {
  Start();
  SetGold(2 * Price());
  MeetOne();
  ASSERT_TRUE(TapBuy());
  // The run is killed right after this, so the purchase must already be in the save that the pause
  // makes.
  Use<Application>().SetPaused(PauseReason::OutOfFocus, true);
  run->Kill();
  Start();
  EXPECT_EQ(Profile().mimbletInventory.size(), 1u);

  MeetOne();
  ASSERT_TRUE(TapBuy());
  // The second mimblet gets no pause, so the save made on quitting has to hold it.
  Relaunch();
  EXPECT_EQ(Profile().mimbletInventory.size(), 2u);
  EXPECT_EQ(Profile().Gold, 0);
}

TEST_F(BuyingTest, AGiftIsFreeOnlyOnce) {
  Start();
  // Without gold the purchase can succeed only as a gift.
  SetGold(0);
  MimbletMonster& gift = MeetOne();
  gift.isFree = gift.isRate = true;
  ASSERT_TRUE(TapBuy());
  EXPECT_TRUE(Ui().rating->IsVisible());
  ASSERT_TRUE(pilot->ClearScreen());
  ASSERT_TRUE(StepUntil([&] { return !gift.isMoveToSlot; }, 30));
  // Selling sends the gift back to the pool, from where the next offer takes it again.
  Teleport(*gift.slot->_slotButton);
  ASSERT_TRUE(pilot->Tap(*Hud().sellMimbletBtn));

  ASSERT_EQ(&MeetOne(), &gift) << "the pool hands out the same one again";
  // The reused object must have lost both marks: it now costs the full price and brings no rating
  // panel.
  SetGold(Price());
  ASSERT_TRUE(TapBuy());
  EXPECT_EQ(Profile().Gold, 0);
  EXPECT_FALSE(Ui().rating->IsVisible());
}

}  // namespace
}  // namespace game
