/*
 * Opens the game's panels one after another for their pictures, and plays through an advertisement
 * break in a leg of its own. Both legs change the profile or the configuration first and then call
 * EnterGame directly, without the walk and the camera drags of Leg::Begin. Panels are cleared away
 * before the next button is tapped, since an open one could cover it.
 */
#include "engine/ui/button.h"
#include "game/data/loading/network_error_panel.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/no_ads_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "standins/standins.h"
#include "tools/playtest/tour/leg.h"

namespace playtest {
namespace {

void Visit(Leg& leg, const Button& button, const BaseUI& panel, std::string_view name) {
  Must(leg.pilot.Open(button, panel));
  leg.Photo(name);
  Must(leg.pilot.ClearScreen());
}

void BrowseInventory(Leg& leg) {
  const InventoryPanel& inventory = *Ui().inventoryPanel;
  Must(leg.pilot.Open(*Hud().btnInventory, inventory));
  // No tab has been tapped yet, so this is the one that the inventory opens with.
  leg.Photo("inventory-weapons");
  Must(leg.pilot.Tap(*inventory.btnVehicle));
  leg.PhotoAfter(0.4, "inventory-vehicles");
  Must(leg.pilot.Tap(*inventory.btnPet));
  leg.PhotoAfter(0.4, "inventory-pets");
  Must(leg.pilot.ClearScreen());
}

void ClimbTheBoard(Leg& leg) {
  // Remembered before the board is opened, because the new rank is compared with it at the end. A
  // lower number is better: going from 9 to 4 passes.
  const int oldRank = Profile().Rank;
  leg.AwaitQuiet();
  Must(leg.pilot.Tap(*Hud().btnLeaderBoard));
  // Early enough to catch the climb under way; the next picture comes three seconds later, when
  // the board has come to rest.
  leg.PhotoAfter(0.45, "leaderboard-rank-up");
  leg.PhotoAfter(3, "leaderboard");
  Must(Profile().Rank < oldRank && leg.pilot.ClearScreen());
}

void FlipTheMusic(Leg& leg) {
  const SettingPanel& settings = *Ui().settingPanel;
  // The music is switched before the picture, which therefore shows the changed state, and it is
  // not switched back.
  Must(leg.pilot.Open(*Ui().infoPanel->btnSetting, settings) && leg.pilot.Tap(*settings.btnMusic));
  leg.PhotoAfter(0.6, "settings");
  Must(leg.pilot.ClearScreen());
}

void BuyNoAds(Leg& leg) {
  const NoAdsPanel& offer = *Ui().noAdsPanel;
  Must(leg.pilot.Open(*Hud().btnRemoveAds, offer));
  leg.Photo("no-ads-offer");
  Must(leg.pilot.Tap(offer.Object().Child("Buy")));
  leg.PhotoOfSheet("store");
  // The purchase may take effect some time after the tap on the sheet, so the profile is watched
  // until it shows it.
  Must(leg.pilot.TapOnSheet("StoreBuy") && leg.run.StepUntil([] { return Profile().IsRemoveAds; }));
  Must(leg.pilot.ClearScreen());
}

}  // namespace

void TourScreens(Leg& leg) {
  PrepareEarlyGame(Profile());
  Profile().Cup = 120;
  // Stock for the inventory pictures, which has to be in the profile before the game is entered.
  Profile().inventoryProfile.bearTrap = 2;
  Profile().inventoryProfile.spikeTrap = Profile().inventoryProfile.gunTurret = 1;
  Profile().AddMimbletInventory(MimbletType::Mosspuff);
  leg.run.EnterGame();

  BrowseInventory(leg);
  Visit(leg, *Ui().infoPanel->btnOutFit, *Ui().outfitPanel, "outfit-shop");
  Visit(leg, *Hud().btnCollection, *Ui().collectionPanel, "book");
  Visit(leg, *Hud().btnUpgrade, *Ui().upgradePanel, "upgrade");
  ClimbTheBoard(leg);
  FlipTheMusic(leg);
  BuyNoAds(leg);
  leg.run.StepSeconds(3);
  // Left to the end, because the connection is not restored and the steps above, such as the
  // purchase, would have to do without it.
  Use<standins::Standins>().settings.faults.offline = true;
  leg.PhotoOf(*Ui().networkErrorPanel, "offline");
}

void TourAdBreak(Leg& leg) {
  PrepareEarlyGame(Profile());
  // Brings the first break forward, so that the wait for its countdown below stays short.
  Config().interStartTime = 5;
  leg.run.EnterGame();

  const AdsBonusRewardPanel& panel = *Ui().adsBonusRewardPanel;
  // The countdown leads on to the advertisement by itself, so this picture has to come before the
  // wait for the sheet.
  leg.PhotoOf(panel, "ad-break-countdown");
  leg.PhotoOfSheet("interstitial-advertisement");
  Must(leg.pilot.WatchAd());
  leg.PhotoAfter(0.5, "ad-break-award");
  Must(leg.pilot.Tap(*panel.btnRemoveAds) && leg.pilot.Tap(*panel.btnWatchVideo));
  leg.PhotoOfSheet("rewarded-advertisement");
  Must(leg.pilot.WatchAd());
  // The reward follows the second video, and its board gets longer to unfold than the award above.
  leg.PhotoAfter(2.5, "ad-break-video-board");
  Must(leg.pilot.ClearScreen());
}

}  // namespace playtest
