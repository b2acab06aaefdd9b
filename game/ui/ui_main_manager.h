#pragma once

#include "framework/ui/base_ui.h"
#include "framework/ui/ui_manager_singleton.h"
#include "game/fwd.h"

namespace game {

/// Knows every screen of the game scene. Panels open and close by themselves: there is no stack of them.
class UIMainManager : public UIManagerSingleton<UIMainManager> {
 public:
  // Found below its object.
  Ref<Joystick> joystickMove;
  Ref<TouchField> _TouchField;
  Ref<InGamePanel> inGamePanel;
  Ref<InfoPanel> infoPanel;
  Ref<NotEnoughMoneyPanel> notEnoughMoneyPanel;
  Ref<NoEmptySlotPanel> noEmptySlotPanel;
  Ref<WarningPanel> warningPanel;
  Ref<SelectSkinPanel> selectSkinPanel;
  Ref<InventoryPanel> inventoryPanel;
  Ref<OutfitPanel> outfitPanel;
  Ref<SettingPanel> settingPanel;
  Ref<CollectionPanel> collectionPanel;
  Ref<AdsBonusRewardPanel> adsBonusRewardPanel;
  Ref<TreasureChestPanel> treasureChestPanel;
  Ref<UpgradePanel> upgradePanel;
  Ref<NoAdsPanel> noAdsPanel;
  Ref<LeaderBoardPanel> leaderBoardPanel;
  Ref<Rating> rating;
  Ref<NetworkErrorPanel> networkErrorPanel;

  // Set by the scene.
  Ref<UiParticles> cupEffetc;
  Ref<UiParticles> goldEffect;
  Ref<UiParticles> gemEffect;
  Ref<SceneObject> animatorIn;
  Ref<SceneObject> animatorOut;

  void SetInfo();
  /// Shows or hides the joystick and the camera's touch field together.
  void JoyStick(bool isShow);
  /// The HUD, the info bar, the toasts and the warning banner do not count.
  bool IsAnyPopupActive() const { return TopPopup(); }
  /// The visible pop-up that lies over the others, or null.
  BaseUI* TopPopup() const;

 private:
  void OnValidate() override;
  void OnStart() override;
  void OnUpdate() override;
};

/// From now on only rewarded videos are shown.
void SwitchOffForcedAds();

}  // namespace game
