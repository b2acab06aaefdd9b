#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/data/enums.h"
#include "game/data/game_events.h"
#include "game/fwd.h"

namespace game {

/// The HUD's action button. It swings the bat, or puts down the chosen trap.
class ButtonWeapon : public Component {
 public:
  Ref<Image> icon;
  Ref<Button> btnUseWeapon;
  Ref<Text> txtQuantity;
  /// `None` while the button is put away.
  WeaponType weaponType = WeaponType::None;

  void SetInfo();
  void SetSwordWeapon();
  void SetUpButton(WeaponType type, const Sprite& picture, bool hasQuantity);
  /// Puts the weapon away, and the button with it.
  void ResetButton();
  int GetTrapQuantity(WeaponType type) const;
  void ChangeTextQuantity(int quantity);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ClickButtonUseWeapon();
  void PutTrapDown();
  void ChangeTextQuantityBearTrap(const BearTrapEvent& e);
  void ChangeTextQuantitySpikeTrap(const SpikeTrapEvent& e);
  void ChangeTextQuantityGunTurret(const GunTurretEvent& e);
};

}  // namespace game
