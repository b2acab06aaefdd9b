/*
 * Moves a pet in one of two ways on a tick: farther than 4 units from its owner it runs to the
 * owner, and within that it strolls from one random point to the next. `OnPet` sets it up, and
 * needs `petType` and `owner` to be set before.
 */
#include "game/characters/companions/pet_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/data/animator_parameters.h"
#include "game/shortcuts.h"

namespace game {
namespace {

constexpr float kNearOwner = 4;
constexpr float kNearTarget = 0.5f;

}  // namespace

void PetController::OnValidate() {
  agent = Object().Find<NavAgent>();
  _animator = Object().FindInChildren<Animator>();
}

void PetController::OnPet() {
  Object().SetActive(false);
  if (const RawPet* row = Game().rawPetData.Find(petType)) rawPet = *row;
  Object().SetPosition(owner->Position());
  Object().SetActive(true);
}

void PetController::OnTickableUpdated(float /*dt*/) {
  PetMove();
  if (_animator) _animator->SetBool(AnimatorParameters::IS_MOVE, agent->HasPath());
}

void PetController::PetMove() {
  const Vec3 position = Object().Position();
  if (Distance(position, owner->Position()) > kNearOwner) {
    agent->speed = Config().speedFast;
    agent->SetDestination(owner->Position());
    // Forgets the old point, so that the next stroll heads for one near the owner's present place.
    isNewTarget = false;
    return;
  }
  agent->speed = Config().speedLow;
  if (!isNewTarget) newTarget = GetRandomPointAroundPlayer();
  agent->SetDestination(newTarget);
  // True while the point is still more than 0.5 away; once it is false, the next tick near the
  // owner picks another.
  isNewTarget = Distance(position, newTarget) > kNearTarget;
}

Vec3 PetController::GetRandomPointAroundPlayer() const {
  const Vec3 offset{Random::Range(-radiusPetMove, radiusPetMove), 0,
                    Random::Range(-radiusPetMove, radiusPetMove)};
  return Flat(owner->Position() + offset) + kUp * Object().Position().y;
}

}  // namespace game
