/*
 * Declares the HUD's widgets and three kinds of way into it: handlers for taps, setters through
 * which other code pushes a state in, and private listeners for events. The class has no value
 * fields of its own, only references to widgets. What is on show therefore has to be pushed in, or
 * read from the profile again, whenever it changes.
 */
#pragma once

#include "framework/ui/base_ui.h"
#include "game/data/enums.h"
#include "game/data/game_events.h"
#include "game/fwd.h"

namespace game {

/// The HUD: action buttons, boosters, counters and the ways to the other screens. Others push values into it.
class InGamePanel : public BaseUI {
 public:
  // SetInfo hides these three, so each stays out of sight until it is switched on.
  Ref<SceneObject> buyMimbletBtn;
  Ref<SceneObject> sellMimbletBtn;
  Ref<SceneObject> stealMimbletBtn;
  Ref<Text> txtSellMimblet;
  Ref<ButtonWeapon> buttonWeapon;
  Ref<Button> btnBackHouse;
  Ref<Button> btnExitVehicle;
  Ref<Image> imgExitVehicle;

  // Each booster has a button, a video icon shown while the button can be tapped, and a clock
  // shown instead while the boost runs.
  Ref<Button> btnBonusGold;
  Ref<SceneObject> iconAdsButtonBonusGold;
  Ref<Text> txtTimeBonusGold;
  Ref<Button> btnFreezeAI;
  Ref<SceneObject> iconAdsButtonFreezeAI;
  Ref<Text> txtTimeFreezeAI;

  Ref<Button> btnLeaderBoard;
  Ref<Text> txtRankCup;
  Ref<Button> btnInventory;
  Ref<SceneObject> redDotInventory;
  Ref<Button> btnCollection;
  Ref<Text> txtQuantityMimblet;
  Ref<Button> btnUpgrade;
  Ref<SceneObject> redDotUpgrade;
  Ref<Text> txtPercentUpgrade;
  Ref<Button> btnRemoveAds;

  // From here on the fields come in pairs, a group and its number. The group is switched off while
  // the number is 0.
  Ref<SceneObject> shieldInfo;
  Ref<Text> txtShieldQuantity;
  Ref<SceneObject> magicKeyInfo;
  Ref<Text> txtMagicKeyQuantity;
  Ref<SceneObject> bearTrapUsed;
  Ref<Text> txtBearTrapUsedQuantity;
  Ref<SceneObject> spikeTrapUsed;
  Ref<Text> txtSpikeTrapUsedQuantity;
  Ref<SceneObject> gunTurretUsed;
  Ref<Text> txtGunTurretUsedQuantity;

  void SetInfo();

  // The scene binds these to their buttons.
  void OnBuyMimblet();
  void OnSellMimblet();
  void OnStealMimblet();
  void OnJump();
  void OnNoAds();

  // ButtonWeapon calls this when the weapon in hand is not a trap.
  void OnAttack();
  void SetActiveBuyMimbletButton(bool isActive);
  void SetupSellButton(int costSell);
  void SetActiveHouseBackButton(bool isActive);
  void ActiveExitVehicleButton(VehicleType type);
  void DeactiveExitVehicleButton();
  /// While seconds are left, the booster's button shows them and cannot be tapped.
  void CheckStatusButtonBonusGold(float timeX2Gold);
  void CheckStatusButtonFreezeAI(float timeFreezeAI);
  void CheckRedDotUpgrade(bool state);
  void CheckDotRedInventory();
  void ChangeTextPercentUpgrade(int percent);
  void ChangeTextQuantityMimlbet();
  void SetBearTrapUsedInfo();
  void SetSpikeTrapUsedInfo();
  void SetGunTurretUsedInfo();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void BindButtons();
  void ApplyEdition();
  void ClickBonusGold();
  void ClickFreezeTime();
  void ClickButtonInventory();
  void ClickButtonCollection();
  void ClickButtonLeaderBoard();
  void CLickButtonUpgrade();
  void ClickExitVehicle();
  void OnHouseBack();

  void SetShieldInfo(const ShieldEvent& e);
  void SetMagicKeyInfo(const MagicKeyEvent& e);
  // Listens for AddCupEvent and takes nothing from it, since the rank comes from the profile.
  void GetRankDisPlay() { ChangeTextRank(); }
  void ChangeTextRank();
};

}  // namespace game
