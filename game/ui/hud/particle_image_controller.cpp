/*
 * Plays the flying cups and coins, and runs a caller's callback half a second after the first
 * particle arrives. OnEnable fills in whichever emitters were left unset, so it must run before
 * either play method.
 */
#include "game/ui/hud/particle_image_controller.h"

#include "engine/async/tween.h"
#include "engine/ui/ui_particles.h"
#include "game/shortcuts.h"
#include "game/ui/ui_main_manager.h"

namespace game {

void ParticleImageController::OnEnable() {
  if (!cupEffect) cupEffect = Ui().cupEffetc;
  if (!goldEffect) goldEffect = Ui().goldEffect;
}

void ParticleImageController::PlayCupAttaction(Callback<> onComplete) {
  Play(*cupEffect, std::move(onComplete));
}

void ParticleImageController::PlayDollaAttaction(Callback<> onComplete) {
  Play(*goldEffect, std::move(onComplete));
}

void ParticleImageController::Play(UiParticles& emitter, Callback<> onComplete) {
  constexpr float kCompletionDelay = 0.5f;
  emitter.Play();
  // Without a callback there is nothing to wait for, so no connection is made.
  if (!onComplete) return;
  emitter.onFirstParticleArrived.Connect(this, [this, &emitter, onComplete] {
    // One arrival answers all who wait for one, and each of them only once.
    emitter.onFirstParticleArrived.Disconnect(this);
    Tweens::DelayedCall(this, kCompletionDelay, onComplete);
  });
}

}  // namespace game
