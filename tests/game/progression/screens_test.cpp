/*
 * Walks through outfits, weapons, the collection book, settings and the no-ads offer, and checks
 * that what a panel shows agrees with the profile and the world. Tests open a panel with the
 * pilot, tap its cells and read the state back from Root, Pool or Ui. What happens to that state
 * in a new session is checked after Relaunch, while the purchase tests use run->Kill to break the
 * session off.
 */
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_controller.h"
#include "game/leaderboard/leader_board_item.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/leaderboard/leaderboard_ranks.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/collection/render_model_manager.h"
#include "game/ui/collection/slot_collection.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/inventory/slot_weapon.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/no_ads_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/world/mimblets/mimblet_model.h"
#include "game/world/pickups/progress_reward.h"
#include "game/world/pickups/unlock_pickups.h"
#include "tests/game/progression/progression_test.h"

namespace game {
namespace {

using ScreensTest = ProgressionTest;

TEST_F(ScreensTest, AnOutfitIsPaidInTheShopAndAtItsStandAndItsCupsLiftThePlayerOnTheBoard) {
  options.alterData = [](GameData& data) {
    // At a price of two, one video in the shop and one at the stand are enough, which shows that
    // both places share a single count.
    for (RawOutfit& row : data.rawOutfitData.rawOutfits) row.Price = 2;
  };
  Start();
  const Ref<SkinOnMap> stand = Root()._skinManager->skinOnMaps.front();
  const CharacterType outfit = stand->characterType;
  const SlotOutfit& cell = Pool().slotOutfitPool[outfit];
  ASSERT_TRUE(pilot->Open(*Ui().infoPanel->btnOutFit, *Ui().outfitPanel));
  // A closed ad earns nothing, so the cell still reads 0/2.
  ASSERT_TRUE(pilot->Tap(*cell.slotButton) && pilot->CloseAd());
  EXPECT_EQ(cell.txtAds->text, "0/2");
  ASSERT_TRUE(WatchAt(*cell.slotButton) && pilot->ClearScreen());
  EXPECT_EQ(stand->progressReward->txtInfoReward->text, "1/2");

  ASSERT_TRUE(WatchAt(*stand->progressReward));
  EXPECT_EQ(Player()._playerSkin->characterType, outfit);
  EXPECT_FALSE(stand->IsLive() || cell.iconLock->IsActive());
  const int cups = cell.rawOutfit.Cup;
  EXPECT_EQ(Profile().Cup, cups);

  const LeaderBoardPanel& board = *Ui().leaderBoardPanel;
  ASSERT_TRUE(pilot->Open(*Hud().btnLeaderBoard, board));
  // The copy appears when the player's row has to rise, so seeing it shows that the cups improved
  // the rank.
  EXPECT_TRUE(board.externalPlayerItem->IsLive());
  EXPECT_EQ(board.externalPlayerItem->Rank(), CalculatePlayerRankFromCups(cups));
  EXPECT_TRUE(StepUntil([&] { return !board.externalPlayerItem->IsLive(); }, 3));
  EXPECT_EQ(Hud().txtRankCup->text, fmt::format("#{}", CalculatePlayerRankFromCups(cups)));

  Relaunch();
  EXPECT_EQ(Player()._playerSkin->characterType, outfit);
  EXPECT_EQ(Profile().Cup, cups);
  // Root and Pool are asked anew from here on, because stand and cell were taken from the run that
  // ended.
  EXPECT_FALSE(Root()._skinManager->skinOnMaps.front()->IsLive());
  ASSERT_TRUE(pilot->Open(*Ui().infoPanel->btnOutFit, *Ui().outfitPanel));
  ASSERT_TRUE(pilot->Tap(*Pool().slotOutfitPool[CharacterType::GirlDefault].slotButton));
  EXPECT_EQ(Player()._playerSkin, Player()._girlSkin);
  EXPECT_FALSE(Pool().slotOutfitPool[outfit].imgFrameChoose->IsActive());
}

TEST_F(ScreensTest, ATrapHasACellWhileItIsInStockAndStaysInHandThroughAChangeOfOutfit) {
  Start();
  EXPECT_FALSE(Pool().slotWeaponPool.Find(WeaponType::BearTrap));
  // Two separate gains must end in one cell that counts to two.
  Profile().inventoryProfile.ChangeBearTrap(1);
  Profile().inventoryProfile.ChangeBearTrap(1);
  const SlotWeapon& cell = Pool().slotWeaponPool[WeaponType::BearTrap];
  EXPECT_EQ(cell.txtQuantity->text, "+2");
  ASSERT_TRUE(pilot->Wield(WeaponType::BearTrap));
  // The trap is in hand when the skin changes, so the new rig has to take it over; that is why rig
  // is read only afterwards.
  Root().EquipSkin(CharacterType::GirlDefault);
  Step(2);
  const PlayerSkin& rig = *Player()._playerSkin;
  EXPECT_TRUE(rig.bearTrap->IsActiveInHierarchy());
  EXPECT_FALSE(rig.baseballBat->IsActive());

  ASSERT_TRUE(pilot->Open(*Hud().btnInventory, *Ui().inventoryPanel) && pilot->Tap(*cell.slotButton));
  EXPECT_FALSE(rig.bearTrap->IsActive() || Hud().buttonWeapon->IsLive() || cell.imgFrameChoose->IsActive());
  Profile().inventoryProfile.ChangeBearTrap(-2);
  EXPECT_FALSE(cell.IsLive());
}

TEST_F(ScreensTest, TheBookShowsOnlyWhatWasCollectedAndASwipeOnTheLeftTurnsIt) {
  using enum MimbletType;
  Start();
  const auto open = [&] { return pilot->Open(*Hud().btnCollection, *Ui().collectionPanel); };
  const auto tap = [&](MimbletType kind) { return pilot->Tap(*Pool().slotCollectionPool[kind].slotButton); };
  const auto shown = [] {
    const MimbletModel* model = Root()._renderModelManager->CurrentModel();
    return model ? model->type : None;
  };
  ASSERT_TRUE(open() && tap(Mosspuff));
  EXPECT_EQ(shown(), None);

  ASSERT_TRUE(pilot->ClearScreen());
  for (const MimbletType kind : {Mosspuff, Toastle}) Stock(PlayerHouse(), kind);
  Relaunch();
  ASSERT_TRUE(open());
  EXPECT_EQ(shown(), Toastle);
  const auto yawAfterSwipe = [&](float share) {
    // share is the starting point as a fraction of the screen width. The same swipe of 100 leaves
    // the yaw at 180 when it starts at 0.6 and turns it to 150 when it starts at 0.2, which is 0.3
    // degrees for each unit of the swipe.
    const Vec2 from = Use<Screen>().Size() * Vec2(share, 0.5f);
    pilot->Hand().Drag(from, from + Vec2(100, 0), 1);
    return Root()._renderModelManager->modelParent->Euler().y;
  };
  EXPECT_NEAR(yawAfterSwipe(0.6f), 180, 0.01f);
  EXPECT_NEAR(yawAfterSwipe(0.2f), 150, 0.01f);

  ASSERT_TRUE(tap(Mosspuff));
  EXPECT_EQ(shown(), Mosspuff);
  // A second tap on the kind on display takes it away again; closing the book does the same below.
  ASSERT_TRUE(tap(Mosspuff));
  EXPECT_EQ(shown(), None);
  ASSERT_TRUE(tap(Toastle) && pilot->ClearScreen());
  EXPECT_EQ(shown(), None);
}

TEST_F(ScreensTest, EachSwitchFlipsItsOwnSettingUntilTheNextLaunch) {
  Start();
  const SettingPanel& panel = *Ui().settingPanel;
  const auto switchesOn = [] {
    const SettingData& data = Game().settingData;
    return std::vector{data.IsSoundOn, data.IsMusicOn, data.IsVibraOn};
  };
  ASSERT_TRUE(pilot->Open(*Ui().infoPanel->btnSetting, panel));
  std::vector expected{true, true, true};
  int index = 0;
  // Each button is paired with the look that it changes. expected keeps the earlier changes, so
  // after the second tap it is false, false, true, and a switch that touched another setting would
  // fail.
  for (const auto& [button, look] :
       {std::pair(panel.btnSound, panel.btnSettingSound), std::pair(panel.btnMusic, panel.btnSettingMusic),
        std::pair(panel.btnVibrate, panel.btnSettingVibrate)}) {
    ASSERT_TRUE(pilot->Tap(*button));
    expected[index++] = false;
    EXPECT_EQ(switchesOn(), expected);
    EXPECT_TRUE(look->textOn->IsActive());
    // The look changes with a delay: textOn is still active right after the tap and gone a quarter
    // of a second later.
    StepSeconds(0.25);
    EXPECT_TRUE(look->textOff->IsActive() && !look->textOn->IsActive());
  }
  Relaunch();
  EXPECT_EQ(switchesOn(), std::vector(3, true));
}

class NoAdsTest : public ProgressionTest {
 protected:
  NoAdsTest() { hasAdBreaks = true; }

  static const IAPProductInfo& Product() { return Game().iapConfigData.NoAdsProductInfo; }

  [[nodiscard]] bool AnswerStore(std::string_view button) {
    const NoAdsPanel& offer = *Ui().noAdsPanel;
    // A cancelled purchase leaves the offer open, so it is opened only when it is not already
    // visible.
    return (offer.IsVisible() || pilot->Open(*Hud().btnRemoveAds, offer)) &&
           pilot->Tap(offer.Object().Child("Buy")) && pilot->TapOnSheet(button);
  }

  void ExpectGrantedOnce() {
    // An exact sum, so a bonus granted twice would fail here.
    EXPECT_EQ(Profile().Gold, PlayerProfiles::kStartingGold + Product().GoldBonus);
    EXPECT_FALSE(Online().store.IsPending(Product().ID) || Hud().btnRemoveAds->IsLive());
    // Waits five seconds beyond interStartTime; StepUntil has to run out without having met a
    // popup or a sheet.
    EXPECT_FALSE(StepUntil([] { return Pilot::Popup() || Pilot::Sheet(); }, Config().interStartTime + 5));
  }
};

TEST_F(NoAdsTest, APurchaseEndsTheBreaksAndSurvivesACrashWithItsGold) {
  Start();
  ASSERT_TRUE(AnswerStore("StoreCancel"));
  EXPECT_TRUE(Ui().noAdsPanel->IsVisible() && !Profile().IsRemoveAds);
  EXPECT_EQ(Ui().noAdsPanel->dolarTxt->text, Online().settings.price);
  ASSERT_TRUE(AnswerStore("StoreBuy"));
  ExpectGrantedOnce();
  run->Kill();
  Start();
  ExpectGrantedOnce();
}

TEST_F(NoAdsTest, APurchaseThatACrashCutShortIsGrantedAtTheNextLaunchAndNotAgain) {
  Start();
  // The store's answer is put off by a minute so that the kill comes before the grant; the
  // assertion on IsRemoveAds confirms that order.
  Online().settings.delays.purchase = 60;
  ASSERT_TRUE(AnswerStore("StoreBuy"));
  ASSERT_FALSE(Profile().IsRemoveAds);
  // The first launch has to complete the open purchase, and the second must not grant it again.
  for (int launch = 0; launch < 2; ++launch) {
    run->Kill();
    Start();
    ExpectGrantedOnce();
  }
}

}  // namespace
}  // namespace game
