/*
 * Binds the two choice buttons and, except on iOS, opens the panel a few frames later if no choice
 * is on record. Choose stores the answer, equips the outfit, redraws the outfit cells, raises the
 * event and closes.
 */
#include "game/ui/notices/select_skin_panel.h"

#include "game/data/game_events.h"
#include "game/shortcuts.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"
#include "game/world/game_controller.h"

namespace game {

void SelectSkinPanel::SetInfo() {
  OnClick(btnSelectMen, this, &SelectSkinPanel::ClickSelectMen);
  OnClick(btnSelectWomen, this, &SelectSkinPanel::ClickSelectWomen);
  if (!Config().is_ios) CheckShow();
}

Routine SelectSkinPanel::CheckShow() {
  co_await Frames(3);
  if (Profile().outfitProfile.choosedSkin == 0) Open();
}

void SelectSkinPanel::Choose(SexType sex, CharacterType outfit) {
  PlayClick();
  Profile().avaPlayer = static_cast<int>(sex);
  // CheckShow opens the panel only while this is 0.
  Profile().outfitProfile.choosedSkin = 1;
  Root().EquipSkin(outfit);
  Ui().outfitPanel->RefreshOutfitSlots();
  Events().Raise(SelectPlayerEvent());
  Close();
}

void SelectSkinPanel::Close() {
  Hide();
  // Choose has stored avaPlayer by now, so the info bar can pick up the new avatar.
  Ui().infoPanel->SetAvatar();
}

}  // namespace game
