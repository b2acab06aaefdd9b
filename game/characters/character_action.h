#pragma once

#include "engine/scene/component.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

inline constexpr float kBearTrapStunSeconds = 3;
/// A spike trap holds the player, sends the player home, and holds the player there some more.
inline constexpr float kSpikeTrapSecondsBeforeTrip = 1;
inline constexpr float kSpikeTrapSecondsAfterTrip = 2;

/// How the rider of a vehicle holds itself. On a carpet or a broom it just stands.
PlayerAnimType RidingPose(VehicleType vehicle);

/// What the player and the bots have in common: the state that their rig shows.
class CharacterAction : public Component {
 public:
  Ref<Animator> _Animator;
  Ref<SceneObject> _stunFx;

  bool _IsMove = false;
  bool _IsJump = false;
  /// The swing of the male rig, and of the female one.
  bool _IsAttack = false;
  bool _IsAttack2 = false;
  bool _IsHit = false;
  /// `PlayerAnimType` values.
  int _IdleId = 0;
  int _MoveId = 0;
  int _AttackId = 0;

  void SetPlayerAnimationType(int id) { _IdleId = _MoveId = id; }
  void SetPlayerAnimationType(PlayerAnimType type) { SetPlayerAnimationType(static_cast<int>(type)); }
  /// Writes the attack flag of the rig in use.
  void SetAttack(bool isAttack) { (Sex() == SexType::Woman ? _IsAttack2 : _IsAttack) = isAttack; }

 protected:
  /// Hands the flags to an animator. The pose and the walking are given apart, as they may be overruled.
  void Push(Animator& animator, int idleId, int moveId, bool isWalking) const;

 private:
  virtual SexType Sex() const = 0;
};

}  // namespace game
