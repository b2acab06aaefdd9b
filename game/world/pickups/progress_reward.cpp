/*
 * Runs an angle down from 360 to zero while `isFill` is set, mirrors it in the sprite's material
 * and then raises `action` once.
 */
#include "game/world/pickups/progress_reward.h"

#include "engine/effects/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/text/world_text.h"

namespace game {

void ProgressReward::ResetProcess() {
  isFill = false;
  SetAngle(kEmpty);
}

void ProgressReward::SetTextInfoReward(int cur, int max) {
  txtInfoReward->text = fmt::format("{}/{}", cur, max);
}

void ProgressReward::OnTickableUpdated(float dt) {
  if (!isFill) return;
  // At 1000 degrees per second, a full ring takes 0.36 seconds.
  SetAngle(angle - kSpeed * dt);
  if (angle > 0) return;
  isFill = false;
  action.Emit();
}

void ProgressReward::SetAngle(float degrees) {
  angle = degrees;
  sprite->OwnMaterial()->SetFloat(_name, angle);
}

}  // namespace game
