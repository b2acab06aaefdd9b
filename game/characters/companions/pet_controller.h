#pragma once

#include "engine/core/math.h"
#include "framework/core/tickable_behaviour.h"
#include "game/data/tables/table_rows.h"
#include "game/fwd.h"

namespace game {

/// A pet. It potters about near its owner, and runs when it has been left behind.
class PetController : public TickableBehaviour {
 public:
  PetType petType = PetType::None;
  /// Half the side of the square around the owner in which it wanders.
  float radiusPetMove = 5;
  Ref<SceneObject> owner;
  RawPet rawPet;

  /// Starts it at its owner's feet.
  void OnPet();
  void OnTickableUpdated(float dt) override;

 private:
  void OnValidate() override;
  void PetMove();
  Vec3 GetRandomPointAroundPlayer() const;

  Ref<NavAgent> agent;
  Ref<Animator> _animator;
  bool isNewTarget = false;
  Vec3 newTarget{0};
};

}  // namespace game
