#pragma once

#include "engine/core/callback.h"
#include "framework/core/singleton.h"
#include "game/fwd.h"

namespace game {

/// Sends coins flying to the gold counter, and cups to the rank.
class ParticleImageController : public Singleton<ParticleImageController> {
 public:
  /// Left unset, they are those of the `UIMainManager`.
  Ref<UiParticles> cupEffect;
  Ref<UiParticles> goldEffect;

  /// `onComplete` runs shortly after the first particle has arrived.
  void PlayCupAttaction(Callback<> onComplete = {});
  void PlayDollaAttaction(Callback<> onComplete = {});

 private:
  void Init() override {}
  void OnEnable() override;
  void Play(UiParticles& emitter, Callback<> onComplete);
};

}  // namespace game
