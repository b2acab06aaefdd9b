/*
 * Switches a button on or off and picks its face sprite by look.
 */
#include "game/ui/widgets.h"

#include "game/data/game_manager.h"

namespace game {

void SetButtonState(Button& button, Image& face, bool isEnabled, ButtonSettingType look) {
  button.SetEnabled(isEnabled);
  face.sprite = Sprites().buttons.at(look);
}

}  // namespace game
