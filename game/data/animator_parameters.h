/*
 * Hashes the animator's parameter names during compilation, so that code can address them by int
 * instead of by string. The compiler cannot compare these strings with the models, so a parameter
 * must be renamed in both places at once.
 */
#pragma once

#include "engine/animation/animator.h"

/// The parameters that the state machine of every character model has.
namespace game::AnimatorParameters {

inline constexpr int IS_MOVE = engine::Animator::StringToHash("IsMove");
inline constexpr int IS_JUMP = engine::Animator::StringToHash("IsJump");
inline constexpr int IS_ATTACK = engine::Animator::StringToHash("IsAttack");
inline constexpr int IS_ATTACK_2 = engine::Animator::StringToHash("IsAttack2");
inline constexpr int IS_HIT = engine::Animator::StringToHash("IsHit");
inline constexpr int IDLE = engine::Animator::StringToHash("Idle");
// The quoted text is what counts, with its single underscores; the constant's own spelling plays
// no part.
inline constexpr int BLEND___IDLE__ID = engine::Animator::StringToHash("Blend_Idle_ID");
inline constexpr int BLEND___MOVE__ID = engine::Animator::StringToHash("Blend_Move_ID");
inline constexpr int BLEND___ATTACK__ID = engine::Animator::StringToHash("Blend_Attack_ID");

}  // namespace game::AnimatorParameters
