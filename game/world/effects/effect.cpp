/*
 * Plays a pooled effect on enable and times its return to the pool. With clearParticle it goes
 * back right after waitToDestroyTime; otherwise emission stops first and the particles get
 * waitToStopTime to fade. Looping effects, and those without seftDestroy, wait for a caller to end
 * them.
 */
#include "game/world/effects/effect.h"

#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"

namespace game {

void Effect::OnValidate() { rootScale = Object().LocalScale(); }

void Effect::OnEnable() {
  if (isLoop || !seftDestroy) return;
  if (trail) trail->Clear();
  particleSystem->Play();
  WaitToDestroy();
}

void Effect::SetInfo(Vec3 upDir) { Object().SetRotation(FromToRotation(kUp, upDir)); }

EnabledRoutine Effect::WaitToDestroy() {
  co_await Seconds(waitToDestroyTime);
  if (clearParticle) {
    DestroyEffect();
  } else {
    WaitAndDestroyEffect();
  }
}

EnabledRoutine Effect::WaitAndDestroyEffect() {
  StopEmitting();
  co_await Seconds(clearParticle ? 0 : waitToStopTime);
  DestroyEffect();
}

void Effect::StopEmitting() {
  particleSystem->Stop(clearParticle ? StopMode::Clear : StopMode::LetFade);
  if (trail) trail->Clear();
}

void Effect::DestroyEffect() {
  // Undoes a caller's parent and scale, so the next user gets the effect as it was set up.
  Object().SetParent(nullptr);
  Object().SetLocalScale(rootScale);
  Pool().DestroyEffect(effectType, Object());
}

}  // namespace game
