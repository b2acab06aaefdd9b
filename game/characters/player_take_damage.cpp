/*
 * Turns the overlap of an open weapon collider into a hit. Animation events switch the collider on
 * and off, and OnTriggerEnter sorts what it touched: the player, if the wielder is not on the
 * player layer, or else whatever has the enemy tag.
 */
#include "game/characters/player_take_damage.h"

#include "engine/physics/collider.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/layers.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"

namespace game {

void PlayerTakeDamage::OnValidate() {
  attackCollider = Object().Find<Collider>();
  // ITarget is not a Component, so this casts sideways to the object that is both. If there is
  // none, rootTransform keeps its old value.
  if (const auto* owner = dynamic_cast<Component*>(Object().FindInParents<ITarget>()))
    rootTransform = owner->Object();
}

void PlayerTakeDamage::TakeDamage() { attackCollider->SetEnabled(true); }

void PlayerTakeDamage::OnEndAttack() { attackCollider->SetEnabled(false); }

void PlayerTakeDamage::OnTriggerEnter(Collider& other) {
  // A weapon without a wielder counts as not the player's.
  const bool isPlayers = rootTransform && rootTransform->Layer() == Layer::Player;
  if (!isPlayers && IsPlayer(other)) {
    Root().TakeDamageFromEnemy(Object().Position(), other, rootTransform.Get());
  } else if (other.Object().tag == kEnemyTag) {
    TakeDamageFromPlayer(other);
  }
}

void PlayerTakeDamage::TakeDamageFromPlayer(Collider& enemy) {
  Log::Info("Gây sát thương từ Player: {}", enemy.Object().name);
  ITarget* target = enemy.Object().Find<ITarget>();
  if (target && !target->IsHitAttack()) target->TakeDamage(rootTransform.Get());
}

void PlayerTakeDamage::TakeDamageFromEnemy(Collider& player) {
  constexpr float kForce = 10, kLift = 6, kSeconds = 1;
  Log::Info("Gây sát thương từ Enemy: {}", player.Object().name);
  // A vehicle takes the blow in its rider's place, so no knockback is started here for a riding
  // player.
  if (const Ref<VehicleController> vehicle = Root()._vehicleController) {
    Log::Info(" Player is in vehicle, no knockback applied.");
    if (!vehicle->IsHit) vehicle->TakeDamage(rootTransform.Get());
  } else if (!PlayerAction()._IsHit) {
    PlayerAction().KnockBack(Object().Root().Position(), kForce, kLift, kSeconds);
  }
}

}  // namespace game
