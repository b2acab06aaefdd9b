/*
 * Drives the action button from one piece of state, weaponType, which decides what a tap does and
 * which trap event may change the number shown. The choice is held a second time in the inventory
 * panel as weaponTypeChoose. The sword and reset paths write both, while SetUpButton leaves the
 * inventory's copy to its caller. Trap counts are listened for only between OnEnable and
 * OnDisable.
 */
#include "game/ui/hud/button_weapon.h"

#include "engine/navigation/nav_mesh.h"
#include "game/characters/player/player_skin.h"
#include "game/characters/player/third_person_controller.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"
#include "game/world/game_controller.h"
#include "game/world/traps/trap_manager.h"
#include "game/world/traps/trap_stock.h"

namespace game {
namespace {

/// How far from the player's trap point a place for a trap is looked for.
constexpr float kTrapSearchRadius = 5;

// The order matters: RefreshWeaponChoose compares each cell with weaponTypeChoose, so the old cell
// would stay framed if it ran first.
void MarkInInventory(WeaponType type) {
  Ui().inventoryPanel->weaponTypeChoose = type;
  Ui().inventoryPanel->RefreshWeaponChoose();
}

}  // namespace

void ButtonWeapon::OnEnable() {
  Events().AddListener<BearTrapEvent>(this, &ButtonWeapon::ChangeTextQuantityBearTrap);
  Events().AddListener<SpikeTrapEvent>(this, &ButtonWeapon::ChangeTextQuantitySpikeTrap);
  Events().AddListener<GunTurretEvent>(this, &ButtonWeapon::ChangeTextQuantityGunTurret);
}

void ButtonWeapon::OnDisable() {
  Events().RemoveListener<BearTrapEvent>(this, &ButtonWeapon::ChangeTextQuantityBearTrap);
  Events().RemoveListener<SpikeTrapEvent>(this, &ButtonWeapon::ChangeTextQuantitySpikeTrap);
  Events().RemoveListener<GunTurretEvent>(this, &ButtonWeapon::ChangeTextQuantityGunTurret);
}

void ButtonWeapon::SetInfo() {
  OnClick(btnUseWeapon, this, &ButtonWeapon::ClickButtonUseWeapon);
  SetSwordWeapon();
}

void ButtonWeapon::SetSwordWeapon() {
  MarkInInventory(WeaponType::Sword);
  Player()._playerSkin->SetPlayerSwordInfo();
  SetUpButton(WeaponType::Sword, Sprites().weapons.at(WeaponType::Sword), false);
}

void ButtonWeapon::SetUpButton(WeaponType type, const Sprite& picture, bool hasQuantity) {
  weaponType = type;
  icon->sprite = picture;
  SetShown(txtQuantity, hasQuantity);
  // The handlers below drop events for a trap that is not in hand, so the stock is read afresh
  // whenever the type changes.
  ChangeTextQuantity(GetTrapQuantity(type));
  Object().SetActive(true);
}

void ButtonWeapon::ResetButton() {
  weaponType = WeaponType::None;
  MarkInInventory(WeaponType::None);
  Player()._playerSkin->ResetPlayerStatus();
  Object().SetActive(false);
}

void ButtonWeapon::ClickButtonUseWeapon() {
  Log::Info("Use: {}", weaponType);
  Player()._playerSkin->SetActiveSword(weaponType == WeaponType::Sword);
  if (IsTrap(weaponType)) {
    PutTrapDown();
  } else {
    Hud().OnAttack();
  }
}

void ButtonWeapon::PutTrapDown() {
  // With no point of the mesh within 5 units of posTrap, NearestPoint gives nothing and the tap
  // places no trap. Otherwise the trap goes in kSinkDepth below the point found.
  if (const auto ground = Use<NavMesh>().NearestPoint(Player().posTrap->Position(), kTrapSearchRadius)) {
    Root()._trapManager->PlaceTrap(weaponType, *ground - kUp * TrapManager::kSinkDepth,
                                   Config().playerHouseId);
  }
}

int ButtonWeapon::GetTrapQuantity(WeaponType type) const { return TrapStock::Held(type); }

void ButtonWeapon::ChangeTextQuantity(int quantity) { txtQuantity->text = CountText(quantity); }

// An event for a trap that is not in hand is ignored, or its count would overwrite that of the
// chosen one.
void ButtonWeapon::ChangeTextQuantityBearTrap(const BearTrapEvent& e) {
  if (weaponType == WeaponType::BearTrap) ChangeTextQuantity(e.BearTrap);
}

void ButtonWeapon::ChangeTextQuantitySpikeTrap(const SpikeTrapEvent& e) {
  if (weaponType == WeaponType::SpikeTrap) ChangeTextQuantity(e.SpikeTrap);
}

void ButtonWeapon::ChangeTextQuantityGunTurret(const GunTurretEvent& e) {
  if (weaponType == WeaponType::GunTurret) ChangeTextQuantity(e.GunTurret);
}

}  // namespace game
