#pragma once

#include <array>
#include <string_view>

#include "engine/async/tween.h"
#include "framework/ui/anim.h"

namespace framework {

/// Where a piece of UI stands while nothing animates it.
struct RestingPose {
  /// The anchored position.
  Vec3 startPosition{0};
  Vec3 startRotation{0};
  Vec3 startScale{1};
  float startAlpha = 1;

  /// The pose that the object has now.
  static RestingPose Of(SceneObject& object);
};

/// Plays animations on one canvas object, on real time. A part takes over from the same part of the last.
class UIAnimator {
 public:
  RestingPose rest;

  /// Instant sets the end values at once. The tweens get the `id`, if there is one.
  void Play(SceneObject& object, const Anim& anim, bool instantAction = false, std::string_view id = {});
  /// Leaves the object as it stands.
  void Stop();
  /// Stops, and puts the object in its resting pose.
  void Snap(SceneObject& object);

 private:
  std::array<Tween, 4> _tweens;
};

}  // namespace framework
