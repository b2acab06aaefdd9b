/*
 * Drives the ridden vehicle and takes blows and traps for its rider. A hit or a stun stops the
 * steering in the tick, while routines slide the body or wait out a trap. Their waits carry the
 * token of the current ride, which `EndRide` replaces. The shield, the stun effect and the carried
 * mimblet are reached through the player's action component.
 */
#include "game/characters/companions/vehicle_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_mover.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/shove.h"
#include "game/data/animator_parameters.h"
#include "game/data/audio_manager.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"

namespace game {

void VehicleController::OnValidate() {
  JoystickMover::OnValidate();
  _Animator = Object().FindInChildren<Animator>();
}

void VehicleController::OnTickableUpdated(float /*dt*/) {
  if (!IsHit && !IsStunned) {
    JumpAndGravity(_playerConfig);
    GroundedCheck();
    _isMove = MoveJoystick(_playerConfig, _playerConfig.MoveSpeed);
  }
  if (_Animator) _Animator->SetBool(AnimatorParameters::IS_MOVE, _isMove);
}

void VehicleController::EndRide() {
  // The token is renewed first; the state that the old ride's routines would have cleared at their
  // end is then reset by hand.
  _ride = _rides.Renew();
  if (IsStunned) SetStunned(false);
  IsHit = false;
  isBeingKnockedBack = false;
  Halt();
}

bool VehicleController::CheckHasShield() { return PlayerAction().CheckHasShield(); }

void VehicleController::TakeDamage(SceneObject* attacker) {
  if (!attacker) return Log::Warning("No attacker provided for TakeDamage.");
  IsHit = true;
  // A second blow during a slide starts no new one; the end of the running slide clears `IsHit`
  // for both.
  if (!isBeingKnockedBack) KnockbackAsync(Shove::Direction(attacker->Position(), Object().Position()));
}

Routine VehicleController::KnockbackAsync(Vec3 direction) {
  PlaySound(SoundType::getHit);
  // This spends a shield, so it is asked once for a blow. The shielded path has no wait in it and
  // goes straight to clearing `IsHit`.
  if (!CheckHasShield()) {
    isBeingKnockedBack = true;
    PlayerAction().RestoreMimbeletMonster();
    const auto move = [this](Vec3 step) { _controller->Move(step); };
    const Routine slide = Shove::Play(*this, direction * knockbackDistance, knockbackDuration, move, _ride);
    co_await Until([&] { return !slide.IsRunning(); }, _ride);
  }
  isBeingKnockedBack = false;
  IsHit = false;
}

void VehicleController::SetStunned(bool isStunned) {
  IsStunned = isStunned;
  PlayerAction()._stunFx->SetActive(isStunned);
  if (!isStunned) return;
  _isMove = false;
  PlayerAction().RestoreMimbeletMonster();
}

Routine VehicleController::SetBearTrap() {
  if (CheckHasShield()) co_return;
  SetStunned(true);
  co_await Seconds(kBearTrapStunSeconds, _ride);
  SetStunned(false);
}

Routine VehicleController::SetSpikeTrap() {
  if (CheckHasShield()) co_return;
  SetStunned(true);
  co_await Seconds(kSpikeTrapSecondsBeforeTrip, _ride);
  Root().SendBodyHome();
  co_await Seconds(kSpikeTrapSecondsAfterTrip, _ride);
  SetStunned(false);
}

}  // namespace game
