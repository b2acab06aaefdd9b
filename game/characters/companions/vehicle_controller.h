#pragma once

#include "engine/async/routine.h"
#include "game/characters/joystick_mover.h"
#include "game/characters/target.h"

namespace game {

/// The vehicle that the player rides. It moves, and is hit and trapped, in the player's place.
class VehicleController : public JoystickMover, public ITarget {
 public:
  VehicleType _vehicleType = VehicleType::None;
  PlayerConfig _playerConfig;
  /// The seat.
  Ref<SceneObject> _playerPos;
  Ref<SceneObject> _lookAtPoint;
  Ref<Animator> _Animator;
  float knockbackDistance = 10;
  float knockbackDuration = 0.4f;

  /// It cannot be driven while either is set.
  bool IsHit = false;
  bool IsStunned = false;

  /// Drops whatever was still happening to it, so that it comes out of its pool as new.
  void EndRide();
  Routine SetBearTrap();
  Routine SetSpikeTrap();
  Routine KnockbackAsync(Vec3 direction);
  bool CheckHasShield();

  void OnTickableUpdated(float dt) override;
  SceneObject* TargetGameObject() const override { return &Object(); }
  bool IsHitAttack() const override { return IsHit; }
  void SetHitAttack(bool isHit) override { IsHit = isHit; }
  void TakeDamage(SceneObject* attacker) override;

 private:
  void OnValidate() override;
  void SetStunned(bool isStunned);

  bool _isMove = false;
  bool isBeingKnockedBack = false;
  CancellationSource _rides;
  CancellationToken _ride = _rides.Renew();
};

}  // namespace game
