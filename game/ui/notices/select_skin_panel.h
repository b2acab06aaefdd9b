/*
 * Declares a panel whose two buttons both end in Choose and differ only in the sex and outfit they
 * pass.
 */
#pragma once

#include "engine/async/routine.h"
#include "framework/ui/base_ui.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

/// Asks a new player, once, to choose a character.
class SelectSkinPanel : public BaseUI {
 public:
  Ref<Button> btnSelectMen;
  Ref<Button> btnSelectWomen;

  // Binds the buttons and may start the delayed check, after which the panel can open by itself.
  void SetInfo();
  void Open() { Show(); }
  void Close();

 private:
  Routine CheckShow();
  void ClickSelectMen() { Choose(SexType::Man, CharacterType::Default); }
  void ClickSelectWomen() { Choose(SexType::Woman, CharacterType::GirlDefault); }
  void Choose(SexType sex, CharacterType outfit);
};

}  // namespace game
