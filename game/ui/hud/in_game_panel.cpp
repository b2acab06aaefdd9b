/*
 * Runs the HUD: taps go out to the player, the game root or another panel, and values come back in
 * as text, pictures and visibility. SetInfo gives the panel its first state, binding buttons and
 * filling counters. After that the shield, key and rank counters follow events, while the trap,
 * upgrade, booster and Mimblet displays change when their public setters are called. The counters
 * that hide at zero share ShowCounter, and the two boosters share ShowBoosterTime.
 */
#include "game/ui/hud/in_game_panel.h"

#include "engine/core/saturate.h"
#include "engine/platform/application.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/data/object_pool.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/shortcuts.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/slot_weapon.h"
#include "game/ui/offers/no_ads_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "game/ui/widgets.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/game_controller.h"
#include "services/tracking/tracking_manager.h"

namespace game {
namespace {

// A count of 0 hides the group. The parameter is a ptrdiff_t because std::ssize yields a signed
// size for the trap lists, and the event counts convert to it.
void ShowCounter(SceneObject& group, Text& text, std::ptrdiff_t count) {
  group.SetActive(count > 0);
  text.text = CountText(static_cast<int>(count));
}

void ShowBoosterTime(Button& button, SceneObject& videoIcon, Text& countdown, float secondsLeft) {
  const bool isRunning = secondsLeft > 0;
  button.SetEnabled(!isRunning);
  videoIcon.SetActive(!isRunning);
  countdown.Object().SetActive(isRunning);
  const int seconds = SaturatingCast(secondsLeft);
  // Whole seconds are split into minutes and a rest: 125 gives 2 and 5, shown as 02:05. There is
  // no hour field, so 3600 reads 60:00.
  countdown.text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void InGamePanel::OnEnable() {
  Events().AddListener<ShieldEvent>(this, &InGamePanel::SetShieldInfo);
  Events().AddListener<MagicKeyEvent>(this, &InGamePanel::SetMagicKeyInfo);
}

void InGamePanel::OnDisable() {
  Events().RemoveListener<ShieldEvent>(this, &InGamePanel::SetShieldInfo);
  Events().RemoveListener<MagicKeyEvent>(this, &InGamePanel::SetMagicKeyInfo);
}

// The panel must already be enabled, since OnEnable adds the listeners that the two changes by
// zero rely on. Without them the shield and key counters would not be filled here.
void InGamePanel::SetInfo() {
  for (const Ref<SceneObject>& button : {buyMimbletBtn, sellMimbletBtn, stealMimbletBtn})
    button->SetActive(false);
  DeactiveExitVehicleButton();
  BindButtons();
  buttonWeapon->SetInfo();

  // A change by nothing still raises the event that fills the counter.
  Profile().boosterProfile.ChangeShield(0);
  Profile().boosterProfile.ChangeMagicKey(0);
  SetBearTrapUsedInfo();
  SetSpikeTrapUsedInfo();
  SetGunTurretUsedInfo();
  ChangeTextRank();
  Events().AddListener<AddCupEvent>(this, &InGamePanel::GetRankDisPlay);
  ChangeTextQuantityMimlbet();
  ApplyEdition();
}

// btnRemoveAds is absent here because OnNoAds is among the handlers that the scene binds.
void InGamePanel::BindButtons() {
  OnClick(btnBonusGold, this, &InGamePanel::ClickBonusGold);
  OnClick(btnFreezeAI, this, &InGamePanel::ClickFreezeTime);
  OnClick(btnInventory, this, &InGamePanel::ClickButtonInventory);
  OnClick(btnCollection, this, &InGamePanel::ClickButtonCollection);
  OnClick(btnLeaderBoard, this, &InGamePanel::ClickButtonLeaderBoard);
  OnClick(btnExitVehicle, this, &InGamePanel::ClickExitVehicle);
  OnClick(btnUpgrade, this, &InGamePanel::CLickButtonUpgrade);
  OnClick(btnBackHouse, this, &InGamePanel::OnHouseBack);
}

void InGamePanel::ApplyEdition() {
  // The is_ios setting decides this, not the platform the game runs on. The remove-ads button
  // below asks Application for the platform instead.
  const bool isFullGame = !Config().is_ios;
  for (const auto& button : {btnLeaderBoard, btnInventory, btnCollection, btnBonusGold, btnFreezeAI}) {
    SetShown(button, isFullGame);
  }
  // A braced list needs elements of one type, so this Ref<ButtonWeapon> cannot join the
  // Ref<Button> loop above.
  SetShown(buttonWeapon, isFullGame);
  SetShown(btnRemoveAds, !Profile().IsRemoveAds && Use<Application>().platform != RuntimePlatform::IPhone);
}

void InGamePanel::OnBuyMimblet() { PlayerAction().OnBuyMimbletMonster(); }

void InGamePanel::OnSellMimblet() { PlayerAction().OnSellMimbletMonster(); }

void InGamePanel::OnStealMimblet() {
  Log::Info(" OnStealMimblet called");
  stealMimbletBtn->SetActive(false);
  PlayerAction().OnStealMimbletMonster();
  // IsCarrying is asked after the steal because it tells the outcome. With nothing in hand, the
  // holding pose is not set.
  if (PlayerAction().IsCarrying()) PlayerAction().SetPlayerAnimationType(PlayerAnimType::MimbletHold);
}

// Root picks the body that jumps, whereas an attack goes straight to the player's action.
void InGamePanel::OnJump() { Root().ActiveBody().OnJump(); }

void InGamePanel::OnAttack() { PlayerAction().SetAttack(); }

void InGamePanel::OnNoAds() {
  Log::Info("OnNoAds");
  TrackingManager::TrackEvent("buy_noads", "result", "click");
  Ui().noAdsPanel->Show();
}

void InGamePanel::OnHouseBack() {
  Log::Info("OnHouseBack called");
  Root().HouseBack();
}

// The tap itself only asks for the video. The boost, its sound and the ad-break delay sit in the
// callback handed to WatchVideo, so they wait until it is run.
void InGamePanel::ClickBonusGold() {
  const auto start = [] {
    Root()._boosterManager->SetX2Gold();
    PlaySound(SoundType::boosterX2Gold);
    PostponeAdBreak();
  };
  WatchVideo("ads_x2gold", {this, start});
}

void InGamePanel::ClickFreezeTime() {
  const auto start = [] {
    Root()._boosterManager->SetFreezeAI();
    PlaySound(SoundType::boosterFreeze);
    PostponeAdBreak();
  };
  WatchVideo("ads_freeze_ai", {this, start});
}

void InGamePanel::ClickButtonInventory() {
  PlayClick();
  Ui().inventoryPanel->Open();
}

void InGamePanel::ClickButtonCollection() {
  PlayClick();
  Ui().collectionPanel->Open();
}

void InGamePanel::ClickButtonLeaderBoard() {
  PlayClick();
  Ui().leaderBoardPanel->ShowLeaderBoard();
}

void InGamePanel::CLickButtonUpgrade() {
  PlayClick();
  Ui().upgradePanel->Open();
}

void InGamePanel::ClickExitVehicle() {
  PlayClick();
  Root().ExitVehicle();
  // The vehicle cells are refreshed after ExitVehicle, so that they see the state it leaves
  // behind.
  Ui().inventoryPanel->RefreshVehicleSlots();
}

void InGamePanel::SetActiveBuyMimbletButton(bool isActive) {
  if (!buyMimbletBtn) return Log::Warning("Buy Mimblet button is not assigned.");
  buyMimbletBtn->SetActive(isActive);
}

void InGamePanel::SetupSellButton(int costSell) {
  txtSellMimblet->text = "  " + ToReadableString(costSell);
  sellMimbletBtn->SetActive(true);
}

void InGamePanel::SetActiveHouseBackButton(bool isActive) { SetShown(btnBackHouse, isActive); }

void InGamePanel::ActiveExitVehicleButton(VehicleType type) {
  SetShown(btnExitVehicle, true);
  imgExitVehicle->sprite = Sprites().vehicles.at(type);
}

void InGamePanel::DeactiveExitVehicleButton() { SetShown(btnExitVehicle, false); }

void InGamePanel::CheckStatusButtonBonusGold(float timeX2Gold) {
  ShowBoosterTime(*btnBonusGold, *iconAdsButtonBonusGold, *txtTimeBonusGold, timeX2Gold);
}

void InGamePanel::CheckStatusButtonFreezeAI(float timeFreezeAI) {
  ShowBoosterTime(*btnFreezeAI, *iconAdsButtonFreezeAI, *txtTimeFreezeAI, timeFreezeAI);
}

void InGamePanel::CheckRedDotUpgrade(bool state) { redDotUpgrade->SetActive(state); }

void InGamePanel::CheckDotRedInventory() {
  // The dot speaks for all weapon cells together: one with hasNewWeapon set is enough to light it,
  // and an empty pool leaves it dark. It has to be called again after a cell's flag changes, as
  // SlotWeapon does on a tap.
  redDotInventory->SetActive(std::ranges::any_of(Pool().slotWeaponPool.All(), &SlotWeapon::hasNewWeapon));
}

void InGamePanel::ChangeTextPercentUpgrade(int percent) {
  txtPercentUpgrade->text = fmt::format("{}%", percent);
}

void InGamePanel::ChangeTextQuantityMimlbet() {
  // One row of the table is not counted as a kind, so 31 rows give a total of 30. The table must
  // hold at least one row, or the unsigned subtraction wraps round.
  const std::size_t kinds = Game().rawMimbletData.rawMimblets.size() - 1;
  // Unlocked entries whose number matches no kind are left out of the first figure.
  const auto isKind = [](MimbletType type) { return MimbletFromNumber(IndexOf(type)).has_value(); };
  txtQuantityMimblet->text =
      fmt::format("{}/{}", std::ranges::count_if(Profile().mimbletUnlock, isKind), kinds);
}

// The rank is read from the profile, so it must be up to date there before AddCupEvent is raised.
void InGamePanel::ChangeTextRank() { txtRankCup->text = fmt::format("#{}", Profile().Rank); }

void InGamePanel::SetShieldInfo(const ShieldEvent& e) {
  ShowCounter(*shieldInfo, *txtShieldQuantity, e.Shield);
}

void InGamePanel::SetMagicKeyInfo(const MagicKeyEvent& e) {
  ShowCounter(*magicKeyInfo, *txtMagicKeyQuantity, e.MagicKey);
}

// The number is the length of the profile's list of positions, so that list must be changed before
// this is called.
void InGamePanel::SetBearTrapUsedInfo() {
  ShowCounter(*bearTrapUsed, *txtBearTrapUsedQuantity,
              std::ssize(Profile().inventoryProfile.posBearTrapUsed));
}

void InGamePanel::SetSpikeTrapUsedInfo() {
  ShowCounter(*spikeTrapUsed, *txtSpikeTrapUsedQuantity,
              std::ssize(Profile().inventoryProfile.posSpikeTrapUsed));
}

void InGamePanel::SetGunTurretUsedInfo() {
  ShowCounter(*gunTurretUsed, *txtGunTurretUsedQuantity,
              std::ssize(Profile().inventoryProfile.posGunTurretUsed));
}

}  // namespace game
