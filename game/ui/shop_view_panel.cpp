/*
 * Turns the camera to the shop view when the panel starts to open and back when it starts to
 * close, so an override must call these versions too.
 */
#include "game/ui/shop_view_panel.h"

#include "engine/ui/joystick.h"
#include "game/characters/camera/camera_controller.h"
#include "game/shortcuts.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"

namespace game {

void ShopViewPanel::OnInAnimationStart() {
  Root()._CameraController->SwitchCameraShop();
  Ui().joystickMove->Reset();
}

void ShopViewPanel::OnOutAnimationStart() { Root()._CameraController->SwitchThirdPersionCamera(); }

}  // namespace game
