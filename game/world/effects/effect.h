#pragma once

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

/// A pooled particle effect. It plays when it is taken from its pool, and finds its own way back.
class Effect : public Component {
 public:
  EffectType effectType = EffectType::None;
  Ref<ParticleSystem> particleSystem;
  Ref<TrailRenderer> trail;
  /// Whether it ends by itself, which a looping one never does.
  bool seftDestroy = false;
  bool isLoop = false;
  /// Ends with its particles gone at once, instead of letting them fade.
  bool clearParticle = false;
  /// Seconds of playing, and of fading after that.
  float waitToDestroyTime = 0;
  float waitToStopTime = 0.5f;

  EffectType Type() const { return effectType; }
  virtual void SetInfo(Vec3 upDir);
  /// Lets it fade from now on.
  EnabledRoutine WaitAndDestroyEffect();
  void StopEmitting();
  virtual void DestroyEffect();

 protected:
  void OnValidate() override;
  void OnEnable() override;
  void OnDisable() override { StopEmitting(); }
  virtual EnabledRoutine WaitToDestroy();

 private:
  Vec3 rootScale{1};
};

/// Marks the ice that a frozen bot stands in.
class IceFloorFx : public Component {};

}  // namespace game
