/*
 * Follows a slot in a house from being stocked to being emptied by a collection, a sale or a
 * theft. The player works it by standing on its pad, which pays out the gold and offers the sell
 * button. Bots work it through their own actions or through the floor. Gold and stored mimblets
 * are read from the profile, which also shows what is loaded into the slots after a relaunch.
 */
#include "game/world/houses/slot.h"

#include <climits>

#include "engine/text/world_text.h"
#include "engine/ui/text.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot_triggers.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using SlotTest = GameTest;

constexpr MimbletType kKind = MimbletType::Capnap;

TEST_F(SlotTest, GoldPilesUpAtTheCurrentRateUntilThePadPaysItOut) {
  options.alterData = [](GameData& data) { data.rawMimbletData.rawMimblets[IndexOf(kKind)].Money = 7; };
  Start();
  Slot& slot = Stock(PlayerHouse(), kKind);
  StepSeconds(2.5);
  // Income comes in whole seconds, so 2.5 seconds at 7 give 14.
  EXPECT_EQ(slot.money, 14);

  // 10.5 a second, rounded down. A second start neither empties the slot nor doubles its income.
  Profile().upgradeBaseLevelProfiles.profit = 0.5f;
  slot.StartLoop();
  StepSeconds(1);
  EXPECT_EQ(slot.moneyTxt->text, "Collect\n <color=green>$24</color>");
  // The paused second adds nothing, so the slot still holds 14 + 10 = 24. The 74 below is that and
  // the 50 the player already had.
  slot.Pause();
  StepSeconds(1);
  slot.Resume();

  Teleport(*slot._slotButton);
  EXPECT_EQ(Ui().infoPanel->txtGold->text, "74");
  EXPECT_EQ(slot.money, 0);
  EXPECT_TRUE(Hud().sellMimbletBtn->IsActive());
  Teleport(PlayerHouse().GetPlayerPoint());
  EXPECT_FALSE(Hud().sellMimbletBtn->IsActive());

  // One below the limit, so a second's income would overflow. The slot stops at the limit, and so
  // does the player's gold, which was not zero before.
  slot.money = INT_MAX - 1;
  StepSeconds(1);
  EXPECT_EQ(slot.money, INT_MAX);
  Teleport(*slot._slotButton);
  EXPECT_EQ(Profile().Gold, INT_MAX);
}

TEST_F(SlotTest, AMimbletThatABotCarriesOffCannotBeSoldUntilItIsBack) {
  Start();
  Slot& slot = Stock(PlayerHouse(), kKind);
  Teleport(*slot._slotButton);
  const int gold = Profile().Gold;
  // The theft happens while the player stands on the pad with the sell button already showing, so
  // the tap itself has to be refused.
  Bot()._botAction->StealMimblet(slot);
  ASSERT_TRUE(pilot->Tap(*Hud().sellMimbletBtn));
  EXPECT_EQ(slot._state, SlotState::Steal);

  Teleport(PlayerHouse().GetPlayerPoint());
  // Gives the slot something to pay, so that a payout during the theft would show in the gold.
  slot.money = 5;
  Teleport(*slot._slotButton);
  EXPECT_FALSE(Hud().sellMimbletBtn->IsActive());
  EXPECT_EQ(Profile().Gold, gold);
  EXPECT_EQ(Profile().mimbletInventory.size(), 1u);

  Teleport(PlayerHouse().GetPlayerPoint());
  Bot()._botAction->RestoreStealSlot();
  Teleport(*slot._slotButton);
  ASSERT_TRUE(pilot->Tap(*Hud().sellMimbletBtn));
  // The sale price is the whole gain. The 5 set during the theft are not paid out.
  EXPECT_EQ(Profile().Gold, gold + RowOf(kKind).SellPrice);
  EXPECT_TRUE(Profile().mimbletInventory.empty());
  EXPECT_FALSE(slot.moneyTxt->IsLive());
}

TEST_F(SlotTest, StoredMimbletsFillTheOpenFloorsAndTheRestStayStored) {
  const int kind = static_cast<int>(kKind);
  // None of these three may fill a slot, and none may stop the valid ones after them from being
  // loaded.
  std::vector<int> stored{0, 9000, -3};
  stored.resize(stored.size() + 12, kind);
  prepareProfile = [&](PlayerProfiles& profile) { profile.mimbletInventory = stored; };
  const auto countEarning = [] { return std::ranges::count_if(SlotsOf(PlayerHouse()), &Slot::IsEarning); };
  Start();
  // The closed second floor takes none, so two of the twelve wait in the inventory.
  EXPECT_EQ(countEarning(), 10);

  Profile().houseProfile.isUnlocked = true;
  Relaunch();
  EXPECT_EQ(countEarning(), 12);
  EXPECT_TRUE(PlayerHouse().SecondFloor().floorSlots[1]->IsOccupied());
  // Filling the slots only reads the inventory: its order and the unusable entries stay as they
  // were.
  EXPECT_EQ(Profile().mimbletInventory, stored);
}

TEST_F(SlotTest, ABotMakesRoomBySellingAtMostFiveAndNeverOneThatIsBeingCarried) {
  Start();
  StepSeconds(5);
  House& house = Bot().Home();
  while (house.FindFreeSlot()) Stock(house, kKind);
  Slot& robbed = *house.GetRandomSlotWithMimblet();
  Bot(1)._botAction->StealMimblet(robbed);

  house.GroundFloor().SellFiveFullSlots();
  // Of ten mimblets five are sold and one is being carried, which leaves 4. The second call finds
  // only those 4 to sell.
  EXPECT_EQ(std::ranges::count_if(SlotsOf(house), &Slot::IsOccupied), 4);
  house.GroundFloor().SellFiveFullSlots();
  EXPECT_EQ(house.GetRandomSlotWithMimblet(), nullptr);
  EXPECT_EQ(robbed._state, SlotState::Steal);
  // What a bot sells adds nothing to the player's gold.
  EXPECT_EQ(Profile().Gold, PlayerProfiles::kStartingGold);
}

}  // namespace
}  // namespace game
