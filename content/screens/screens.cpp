/*
 * Assembles the game's canvas and fills the shared sprite tables. The root gets its canvas and
 * managers first, and then the HUD, the big panels and the pop-ups are built beneath it. The
 * sprite tables are independent of that and only look sprites up by name.
 */
#include "content/screens/screens.h"

#include "content/screens/big_panels.h"
#include "content/screens/hud.h"
#include "content/screens/popups.h"
#include "engine/ui/canvas.h"
#include "game/ui/hud/particle_image_controller.h"
#include "game/ui/ui_main_manager.h"

namespace content {

void BuildScreens(SceneObject& root) {
  root.Add<Canvas>(0);
  root.Add<GraphicRaycaster>();
  auto& ui = root.Add<UIMainManager>();
  // Set before any panel is built.
  ui.background = BackgroundTemplate();
  root.Add<ParticleImageController>();

  BuildHud(ui);
  BuildBigPanels(ui);
  BuildPopups(root);
}

void AddScreenSprites(SpriteCollection& sprites) {
  for (const RarityType rarity : enumValues<RarityType>) {
    // Each rarity needs a sprite called "frame_" plus its name, so a new value in the enum calls
    // for a new picture.
    sprites.raritySlotInventory[rarity] = Sprite::Named(fmt::format("frame_{}", NameOf(rarity)));
  }
  sprites.rewards = {
      {RewardType::Gold, Sprite::Named("coin")},
      {RewardType::LotsOfGold, Sprite::Named("coins")},
      {RewardType::Gem, Sprite::Named("gem")},
  };
  sprites.buttons = {
      {ButtonSettingType::Gray, Sprite::Named("button_gray")},
      {ButtonSettingType::Gray_two, Sprite::Named("button_gray_two")},
      {ButtonSettingType::Green, Sprite::Named("button_green")},
      {ButtonSettingType::Green_two, Sprite::Named("button_green_two")},
      {ButtonSettingType::Yellow, Sprite::Named("button_yellow")},
      {ButtonSettingType::Red, Sprite::Named("button_red")},
      {ButtonSettingType::SettingOn, Sprite::Named("switch_track_on")},
      {ButtonSettingType::SettingOff, Sprite::Named("switch_track_off")},
  };
}

}  // namespace content
