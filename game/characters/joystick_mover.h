#pragma once

#include <array>
#include <string_view>

#include "framework/core/tickable_behaviour.h"
#include "game/data/game_config.h"
#include "game/fwd.h"

namespace game {

/// What the player asks of a body in this frame.
struct MoveInput {
  Vec2 move{0};
  bool jump = false;
  /// Whether a stick that is pushed halfway gives half the speed.
  bool analogMovement = false;
};

/// Drives its object's `CharacterMover` by the joystick, relative to the camera. The player on foot and every
/// vehicle move this way.
class JoystickMover : public TickableBehaviour {
 public:
  static constexpr std::string_view JOYSTICK_MOVE = "Move";

  GroundCheckConfig _GroundCheckConfig;
  Ref<CharacterMover> _controller;
  MoveInput _input;
  bool Grounded = true;

  /// A jump that is asked for in the air is dropped.
  void OnJump() { _input.jump = true; }
  /// Takes all speed out of it.
  void Halt();
  /// Reads the move from the keys in place of the joystick.
  void GetInput();

 protected:
  void OnValidate() override;

  /// Says whether it took off.
  bool JumpAndGravity(const PlayerConfig& config);
  void GroundedCheck();
  /// Says whether the joystick is pushed.
  bool MoveJoystick(const PlayerConfig& config, float topSpeed);

 private:
  bool IsSteered() const { return LengthSquared(_input.move) >= 1e-10f; }
  void Move(const PlayerConfig& config, float topSpeed);
  void Steer(const PlayerConfig& config);

  std::array<Ref<Collider>, 2> _groundHits;
  float _speed = 0;
  float _verticalVelocity = 0;
  /// Degrees. It moves this way at once, while its body is still turning.
  float _targetRotation = 0;
  float _rotationVelocity = 0;
};

/// The plainest mover: it walks, and neither jumps nor falls.
class pThirdPersonMove : public JoystickMover {
 public:
  PlayerConfig _PlayerConfig;

  void OnTickableUpdated(float /*dt*/) override { MoveJoystick(_PlayerConfig, _PlayerConfig.MoveSpeed); }
};

}  // namespace game
