#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace engine {

/// Where one shape has sunk into another.
struct Penetration {
  /// On the other shape's surface.
  Vec3 point{0};
  /// The shortest way out, of unit length.
  Vec3 normal{0};
  float depth = 0;
};

struct SurfaceHit {
  Vec3 normal{0};
  /// How far along the ray, in 0..1.
  float fraction = 0;
};

inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z &&
         a.min.y <= b.max.y && a.max.y >= b.min.y;
}

/// A shape of a fixed size somewhere in the world. All of the exact geometry, and all of Bullet, is in here.
class PlacedShape {
 public:
  static PlacedShape Box(Vec3 size);
  static PlacedShape Sphere(float radius);
  static PlacedShape Capsule(float radius, float height);
  static PlacedShape Hull(std::span<const Vec3> points);
  static PlacedShape Surface(std::span<const Vec3> triangles);

  PlacedShape(PlacedShape&&) noexcept;
  PlacedShape& operator=(PlacedShape&&) noexcept;
  ~PlacedShape();

  void Place(Vec3 position, Quat rotation = kNoRotation);
  Bounds WorldBounds() const;

  /// For these two, this shape must not be a surface; the other may be.
  bool Touches(const PlacedShape& other) const;
  std::optional<Penetration> DeepestPenetration(const PlacedShape& other) const;

  std::optional<SurfaceHit> CastRay(Vec3 from, Vec3 to) const;

 private:
  struct Parts;

  explicit PlacedShape(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> _parts;
};

}  // namespace engine
