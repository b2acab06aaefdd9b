#pragma once

#include "framework/core/pools/template_pool.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace framework {

/// Returns its object to a pool after a delay, or once its sound and its particles are over. For that to
/// happen again after reuse, the pool must notify it.
class PoolDespawner : public Component, public IPoolItem {
 public:
  int targetPoolID = 0;
  bool despawnDelayed = false;
  /// Seconds.
  float delay = 0;
  bool despawnOnParticlesDead = false;
  /// Replays the particles on reuse, and clears them on release.
  bool resetParticleSystem = false;
  bool despawnOnAudioSourceStop = false;

  void OnPoolInstantiate() override;
  void OnPoolDestroy() override;

 private:
  void OnStart() override;
  void OnMessage(std::string_view message) override;

  void Arm();
  bool IsBusy() const;
  EnabledRoutine ReturnAfterDelay(CancellationToken token);
  EnabledRoutine ReturnWhenDone(CancellationToken token);
  void Return();

  Ref<AudioSource> _aSource;
  Ref<ParticleSystem> _pSystem;
  CancellationSource _routines;
};

}  // namespace framework
