/*
 * Turns the stick into motion of a `CharacterMover`. A mover that can jump calls `JumpAndGravity`,
 * `GroundedCheck` and `MoveJoystick` in that order on a tick: the first sets the vertical speed
 * from the `Grounded` found a tick before, and the last applies both speeds in one move. With
 * `MoveJoystick` alone the vertical speed stays 0.
 */
#include "game/characters/joystick_mover.h"

#include "engine/core/clock.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "game/characters/camera/camera_controller.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"

namespace game {
namespace {

/// The downward speed that keeps a standing body pressed to the ground.
constexpr float kGroundedFall = -2;

}  // namespace

void JoystickMover::OnValidate() { _controller = Object().Find<CharacterMover>(); }

void JoystickMover::Halt() {
  _input.jump = false;
  _speed = 0;
  _verticalVelocity = 0;
  _rotationVelocity = 0;
}

void JoystickMover::GetInput() {
  const auto axis = [](Key first, float value, Key second) {
    const Input& input = Use<Input>();
    // With both keys held the first wins: A and D together give -1.
    return input.IsHeld(first) ? value : input.IsHeld(second) ? -value : 0;
  };
  _input.move = {axis(Key::A, -1, Key::D), axis(Key::W, 1, Key::S)};
}

bool JoystickMover::JumpAndGravity(const PlayerConfig& config) {
  const bool takesOff = std::exchange(_input.jump, false) && Grounded;
  // Without this reset, gravity would pile up for as long as the body stands.
  if (Grounded && _verticalVelocity < 0) _verticalVelocity = kGroundedFall;
  // Gravity has to be negative here: a height of 1.2 under -15 gives the root of 36, a take-off
  // speed of 6.
  if (takesOff) _verticalVelocity = std::sqrt(config.JumpHeight * -2 * config.Gravity);
  _verticalVelocity += config.Gravity * Time::Delta();
  return takesOff;
}

void JoystickMover::GroundedCheck() {
  const auto& [offset, radius, layers] = _GroundCheckConfig;
  const Vec3 center = Object().Position() - kUp * offset;
  Grounded = Physics::OverlapSphere(center, radius, _groundHits, layers, Triggers::Ignore) > 0;
}

bool JoystickMover::MoveJoystick(const PlayerConfig& config, float topSpeed) {
  _input.move = Joystick::AxesOf(JOYSTICK_MOVE);
  Move(config, topSpeed);
  return IsSteered();
}

void JoystickMover::Move(const PlayerConfig& config, float topSpeed) {
  if (!_controller) return Log::Info("_input is null");
  const float dt = Time::Delta();
  const float wanted = IsSteered() ? topSpeed * (_input.analogMovement ? Length(_input.move) : 1) : 0;
  // Covers a share of the gap on each tick: from 0 towards 6, at a rate of 10 and 0.02 seconds,
  // the first step gives 1.2.
  _speed = std::nearbyint(Lerp(_speed, wanted, dt * config.SpeedChangeRate) * 1000) / 1000;
  if (IsSteered()) Steer(config);
  // Runs without steering too, so that the body still falls, and slows down along its last
  // heading.
  _controller->Move((FromYaw(_targetRotation) * kForward * _speed + kUp * _verticalVelocity) * dt);
}

void JoystickMover::Steer(const PlayerConfig& config) {
  const float cameraYaw = Root()._CameraController->_MainCamera->Object().Euler().y;
  _targetRotation = Heading({_input.move.x, 0, _input.move.y}) + cameraYaw;
  Object().SetRotation(FromYaw(SmoothDampAngle(Object().Euler().y, _targetRotation, _rotationVelocity,
                                               config.RotationSmoothTime, Time::Delta())));
}

}  // namespace game
