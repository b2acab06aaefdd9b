/*
 * Fills the top bar and opens the outfit shop and the settings from it. SetInfo takes the gold
 * from the profile for the first display; after that each GoldEvent carries the total to show.
 */
#include "game/ui/hud/info_panel.h"

#include "game/shortcuts.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/settings/setting_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"

namespace game {

void InfoPanel::SetInfo() {
  OnClick(btnOutFit, this, &InfoPanel::ClickButtonOutFit);
  OnClick(btnSetting, this, &InfoPanel::ClickButtonSetting);
  txtGold->text = ToReadableString(Profile().Gold);
  SetShown(imgAvatar, false);
  if (Profile().outfitProfile.choosedSkin != 0) SetAvatar();
  ActiveButtonOutfit(!Config().is_ios);
}

void InfoPanel::SetAvatar() {
  imgAvatar->sprite = Profile().avaPlayer != 0 ? girlDefaultAva : defaultAva;
  SetShown(imgAvatar, true);
  avatarStandIn->SetActive(false);
}

void InfoPanel::ActiveButtonOutfit(bool isActive) { SetShown(btnOutFit, isActive); }

void InfoPanel::ChangeTextGold(const GoldEvent& e) { txtGold->text = ToReadableString(e.Gold); }

void InfoPanel::ClickButtonOutFit() {
  PlayClick();
  Ui().outfitPanel->Open();
}

void InfoPanel::ClickButtonSetting() {
  PlayClick();
  Ui().settingPanel->Open();
}

}  // namespace game
