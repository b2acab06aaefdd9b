#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright body, with its feet at its object's origin, that slides along solids as it is moved.
/// Setting the object's position teleports it. It passes through other bodies and through what it carries,
/// and triggers report it whether it is moved, carried or standing.
class CharacterMover : public CapsuleCollider {
 public:
  /// The highest edge that it walks up, and the deepest drop that it follows without leaving the ground.
  float stepHeight = 0.35f;
  /// Degrees. It stands still on a slope up to this, and slides down a steeper one.
  float slopeLimit = 45;

  explicit CharacterMover(float radius = 0.4f, float height = 2)
      : CapsuleCollider(radius, height, {0, height / 2, 0}, ColliderRole::Body) {}

  /// Moves as far as solids allow, however long the way, and out of any solid that has appeared on it.
  void Move(Vec3 displacement);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return _isGrounded; }

 private:
  bool _isGrounded = false;
};

}  // namespace engine
