/*
 * Gives a rig its pose and flags as animator parameters. `RidingPose` picks what a vehicle asks
 * for, and `Push` writes the pose it is handed together with the flags of the component.
 */
#include "game/characters/character_action.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "game/data/animator_parameters.h"

namespace game {

PlayerAnimType RidingPose(VehicleType vehicle) {
  switch (vehicle) {
    case VehicleType::CandyCar: return PlayerAnimType::DriveCar;
    case VehicleType::BlackDragon: return PlayerAnimType::DriveDragon;
    default: return PlayerAnimType::Normal;
  }
}

void CharacterAction::Push(Animator& animator, int idleId, int moveId, bool isWalking) const {
  constexpr float kPoseBlendSeconds = 0.2f;
  const float dt = Time::Delta();
  // The three ids ease towards their new value over about 0.2 seconds, while the flags below
  // switch at once.
  animator.SetFloat(AnimatorParameters::BLEND___IDLE__ID, idleId, kPoseBlendSeconds, dt);
  animator.SetFloat(AnimatorParameters::BLEND___MOVE__ID, moveId, kPoseBlendSeconds, dt);
  animator.SetFloat(AnimatorParameters::BLEND___ATTACK__ID, _AttackId, kPoseBlendSeconds, dt);
  animator.SetBool(AnimatorParameters::IS_MOVE, isWalking);
  animator.SetBool(AnimatorParameters::IS_JUMP, _IsJump);
  animator.SetBool(AnimatorParameters::IS_ATTACK, _IsAttack);
  animator.SetBool(AnimatorParameters::IS_ATTACK_2, _IsAttack2);
  animator.SetBool(AnimatorParameters::IS_HIT, _IsHit);
}

}  // namespace game
