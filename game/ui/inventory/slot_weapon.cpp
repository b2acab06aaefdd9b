/*
 * Shows one weapon and turns taps into equipping it or putting it away. A tap compares the cell's
 * type with the inventory's weaponTypeChoose: a match empties the hand through ResetButton, while
 * anything else updates the inventory, the action button and the player in turn. The flag
 * hasNewWeapon feeds both the cell's own red dot and the HUD's.
 */
#include "game/ui/inventory/slot_weapon.h"

#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/shortcuts.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"
#include "game/world/traps/trap_stock.h"

namespace game {

void SlotWeapon::OnCreate() { OnClick(slotButton, this, &SlotWeapon::ClickButtonSlot); }

void SlotWeapon::SetInfoSlot() {
  frameSlot->sprite = Sprites().raritySlotInventory.at(rawWeapon.RarityType);
  imgWeapon->sprite = Sprites().weapons.at(rawWeapon.WeaponType);
  dotRed->SetActive(hasNewWeapon);
  ChangeTextQuantity(rawWeapon.WeaponType);
}

void SlotWeapon::ChangeTextQuantity(WeaponType type) {
  SetShown(txtQuantity, IsTrap(type));
  txtQuantity->text = fmt::format("+{}", TrapStock::Held(type));
}

void SlotWeapon::CheckDotRed(WeaponType type) {
  // The chosen weapon shows no dot, whatever its stock. For another trap the flag follows the
  // stock, so holding none turns the dot off.
  if (type == Ui().inventoryPanel->weaponTypeChoose) return dotRed->SetActive(false);
  if (IsTrap(type)) hasNewWeapon = TrapStock::Held(type) > 0;
  dotRed->SetActive(hasNewWeapon);
}

void SlotWeapon::ClickButtonSlot() {
  PlayClick();
  hasNewWeapon = false;
  dotRed->SetActive(false);
  // The HUD's dot is worked out from the flags of all cells, so this must follow the clearing of
  // hasNewWeapon.
  Hud().CheckDotRedInventory();

  InventoryPanel& inventory = *Ui().inventoryPanel;
  const WeaponType type = rawWeapon.WeaponType;
  if (type == inventory.weaponTypeChoose) {
    Log::Info("UnEquip {}", type);
    // ResetButton also sets weaponTypeChoose to None and renews the frames, so nothing more is
    // needed here.
    return Hud().buttonWeapon->ResetButton();
  }
  inventory.weaponTypeChoose = type;
  inventory.RefreshWeaponChoose();
  Hud().buttonWeapon->SetUpButton(type, imgWeapon->sprite, IsTrap(type));
  Log::Info("Equip {}", type);
  Player()._playerSkin->ShowPropOf(type);
  PlayerAction().SetPlayerAnimationType(IsTrap(type) ? PlayerAnimType::UseTrap : PlayerAnimType::Normal);
}

}  // namespace game
