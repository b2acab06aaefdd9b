/*
 * Releases its object into a pool by itself, after a delay or when sound and particles have ended.
 * Start and reuse both arm the chosen waits, which share one cancellation source. Whichever wait
 * ends first cancels the other and returns the object.
 */
#include "framework/core/pools/pool_despawner.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "framework/core/pools/template_pool_manager.h"

namespace framework {
namespace {

constexpr float kCheckInterval = 1;

}  // namespace

void PoolDespawner::OnStart() {
  if (despawnOnAudioSourceStop) _aSource = Object().FindInChildren<AudioSource>();
  if (despawnOnParticlesDead) _pSystem = Object().FindInChildren<ParticleSystem>();
  Arm();
}

void PoolDespawner::OnPoolInstantiate() {
  if (resetParticleSystem && _pSystem) _pSystem->Play();
  Arm();
}

void PoolDespawner::OnPoolDestroy() {
  // A release from elsewhere must end the waits too, or they would return the object later.
  _routines.Cancel();
  if (resetParticleSystem && _pSystem) _pSystem->Clear();
}

// Messages lead to the same hooks as the interface, so either kind of notification works.
void PoolDespawner::OnMessage(std::string_view message) {
  if (message == "OnPoolInstantiate") OnPoolInstantiate();
  if (message == "OnPoolDestroy") OnPoolDestroy();
}

void PoolDespawner::Arm() {
  const CancellationToken token = _routines.Renew();
  const bool needCheck = despawnOnAudioSourceStop || despawnOnParticlesDead;
  if (despawnDelayed) ReturnAfterDelay(token);
  if (needCheck) ReturnWhenDone(token);
}

bool PoolDespawner::IsBusy() const {
  // A source or particle system that wasn't looked up counts as finished.
  return (_aSource && _aSource->IsPlaying()) || (_pSystem && _pSystem->IsAlive());
}

EnabledRoutine PoolDespawner::ReturnAfterDelay(CancellationToken token) {
  co_await Seconds(delay, token);
  Return();
}

EnabledRoutine PoolDespawner::ReturnWhenDone(CancellationToken token) {
  // The first check comes after one interval, which gives sound and particles time to start. The
  // return can thus lag behind their end by up to about one interval.
  do {
    co_await Seconds(kCheckInterval, token);
  } while (IsBusy());
  Return();
}

void PoolDespawner::Return() {
  // With both waits armed, this keeps the second one from returning the object again.
  _routines.Cancel();
  if (!TemplatePoolManager::Instance()) {
    return Log::Error(
        "TemplatePoolManager is not present in the scene or being disabled! AutoDespawn will not working on "
        "GameObject {}",
        Object().name);
  }
  TemplatePool* pool = TemplatePoolManager::Instance()->FindPool(targetPoolID);
  if (!pool) return Log::Error("There is no pool {} to take {} back", targetPoolID, Object().name);
  pool->PoolDestroy(Object());
}

}  // namespace framework
