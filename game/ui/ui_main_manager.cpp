/*
 * Gathers the panels of the scene, sets them up and finds the pop-up on top. OnValidate fills the
 * references by searching below this object, and the other methods use them without a check, so
 * each panel must be present there. The ad break relies on TopPopup, through IsAnyPopupActive, to
 * choose its moment.
 */
#include "game/ui/ui_main_manager.h"

#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "game/characters/camera/touch_field.h"
#include "game/data/loading/network_error_panel.h"
#include "game/leaderboard/leader_board_panel.h"
#include "game/shortcuts.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/notices/rating.h"
#include "game/ui/notices/select_skin_panel.h"
#include "game/ui/notices/toasts.h"
#include "game/ui/notices/warning_panel.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/offers/no_ads_panel.h"
#include "game/ui/offers/treasure_chest_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/ui/upgrade/upgrade_panel.h"
#include "services/ads/ad_manager.h"

namespace game {

void SwitchOffForcedAds() { Ads().OnFake(true, true, true, false); }

void UIMainManager::OnValidate() {
  FindAllBelow(Object(), joystickMove, _TouchField, inGamePanel, infoPanel, notEnoughMoneyPanel,
               noEmptySlotPanel, warningPanel, selectSkinPanel, inventoryPanel, outfitPanel, settingPanel,
               collectionPanel, adsBonusRewardPanel, treasureChestPanel, upgradePanel, noAdsPanel,
               leaderBoardPanel, rating, networkErrorPanel);
}

void UIMainManager::OnStart() {
  if (Profile().IsRemoveAds) {
    SwitchOffForcedAds();
  } else {
    Ads().Show(AdsType::Banner, {}, "");
  }
}

void UIMainManager::OnUpdate() {
  // This is asked on every update, so SetShow and SetHide are called again and again and must bear
  // the repetition.
  if (Use<Application>().IsOnline()) {
    networkErrorPanel->SetHide();
  } else {
    networkErrorPanel->SetShow();
  }
}

void UIMainManager::SetInfo() {
  // The no-ads panel is not among these, as it sets itself up from its own OnStart.
  inGamePanel->SetInfo();
  selectSkinPanel->SetInfo();
  inventoryPanel->SetInfo();
  infoPanel->SetInfo();
  outfitPanel->SetInfo();
  collectionPanel->SetInfo();
  adsBonusRewardPanel->SetInfo();
  settingPanel->SetInfo();
  treasureChestPanel->SetInfo();
  upgradePanel->SetInfo();
}

void UIMainManager::JoyStick(bool isShow) {
  joystickMove->Object().SetActive(isShow);
  _TouchField->Object().SetActive(isShow);
}

BaseUI* UIMainManager::TopPopup() const {
  const auto orderOf = [](const BaseUI* panel) { return panel->Object().Get<Canvas>().SortingOrder(); };
  BaseUI* top = nullptr;
  // A new pop-up has to be added to this list, or IsAnyPopupActive overlooks it and an ad break
  // can open while it is showing.
  for (BaseUI* panel : std::initializer_list<BaseUI*>{
           &*leaderBoardPanel, &*rating, &*networkErrorPanel, &*adsBonusRewardPanel, &*selectSkinPanel,
           &*inventoryPanel, &*outfitPanel, &*settingPanel, &*collectionPanel, &*treasureChestPanel,
           &*upgradePanel, &*noAdsPanel}) {
    // Only a higher sorting order replaces the current top, so of two equals the one listed first
    // wins: orders 5, 7 and 7 give the second panel.
    if (panel->IsVisible() && (!top || orderOf(panel) > orderOf(top))) top = panel;
  }
  return top;
}

}  // namespace game
