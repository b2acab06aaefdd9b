#pragma once

#include "engine/scene/component.h"
#include "game/fwd.h"

namespace game {

/// The hitbox of a weapon, the player's or a bot's. It is open only during a swing.
class PlayerTakeDamage : public Component {
 public:
  Ref<Collider> attackCollider;
  /// The character who wields it.
  Ref<SceneObject> rootTransform;

  /// Opens it.
  void TakeDamage();
  void OnEndAttack();
  void SetInfo() { OnEndAttack(); }

  void TakeDamageFromPlayer(Collider& enemy);
  /// A lighter blow at the player than the one that a bot's swing deals.
  void TakeDamageFromEnemy(Collider& player);

 private:
  void OnValidate() override;
  void OnCreate() override { SetInfo(); }
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
