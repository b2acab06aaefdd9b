#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/layer_mask.h"

namespace engine {

struct Lens {
  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 500;
};

/// What one eye sees of the world in one picture.
class View {
 public:
  View(Vec3 eyePosition, Quat eyeRotation, const Lens& lens, Vec2 pixels,
       LayerMask layers = LayerMask::All());

  Vec3 position;
  Vec3 right, up, forward;
  /// Of the picture, in pixels.
  Vec2 size;
  LayerMask cullingMask;
  /// From the world to clip space.
  Mat4 viewProjection;

  /// How far a point lies in front of the eye.
  float DepthOf(Vec3 point) const { return Dot(point - position, forward); }
  /// The size on the picture of one unit at that depth.
  float PixelsPerUnit(float depth) const { return _focalPixels / depth; }
  /// False only for what is certainly outside the picture.
  bool Sees(const Bounds& bounds) const;
  bool Sees(Vec3 center, float radius) const;

  /// Pixels from the bottom left; none for a point behind the eye.
  std::optional<Vec2> WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 pixel, float depth) const;

 private:
  float _focalPixels;
  std::array<Vec4, 6> _planes;
};

}  // namespace engine
