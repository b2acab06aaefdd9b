#pragma once

#include <cstdint>

#include "engine/async/ease.h"
#include "engine/core/math.h"
#include "framework/framework.h"

namespace framework {

/// In goes from the targets to the resting pose, and Out the other way. The other three take their move and
/// rotate targets as offsets and their scale as a factor: Loop swings there and back without end, Punch once,
/// and State stays there.
NAMED_ENUM(AnimationType, std::uint8_t, In, Out, Loop, Punch, State);

/// A side of the screen, beyond which an element is out of sight; or a place given by numbers.
NAMED_ENUM(MoveDirection, std::uint8_t, Left, Right, Top, Bottom, CustomPosition, Offset);

/// The timing of one part of an animation, in real seconds.
struct AnimPart {
  bool enabled = false;
  Ease ease = kDefaultEase;
  /// Takes the place of `ease` unless it is empty.
  Curve curve;
  float startDelay = 0;
  float duration = 0.3f;
};

struct MovePart : AnimPart {
  MoveDirection direction = MoveDirection::Left;
  /// An anchored position for `CustomPosition`, a distance from the resting one for `Offset`.
  Vec3 customPosition{0};
};

template <class T>
struct TargetPart : AnimPart {
  T target{0};
};

/// How a piece of UI moves, turns, grows and fades.
struct Anim {
  AnimationType animationType = AnimationType::In;
  MovePart move;
  /// Euler angles.
  TargetPart<Vec3> rotate;
  TargetPart<Vec3> scale;
  TargetPart<float> fade;

  bool Enabled() const;
  /// When the last part ends; 0 without any.
  float TotalDuration() const;
  /// When the first part begins; 0 without any.
  float StartDelay() const;
};

}  // namespace framework
