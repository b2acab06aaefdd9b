#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/framework.h"

namespace framework {

enum class Axis { X, Y, Z };

/// For `Vec2` and `Vec3` alike.
namespace VectorExtensions {

template <class Vector>
Vector With(Vector vector, Axis axis, float value) {
  vector[static_cast<int>(axis)] = value;
  return vector;
}

template <class Vector>
Vector Add(Vector vector, Axis axis, float amount) {
  return vector + With(Vector(0), axis, amount);
}

/// The part of a vector that runs along a direction; zero for no direction.
template <class Vector>
Vector Projection(Vector vector, Vector direction) {
  const Vector unit = Normalized(direction);
  return unit * glm::dot(vector, unit);
}

/// The part that runs across it.
template <class Vector>
Vector Rejection(Vector vector, Vector direction) {
  return vector - Projection(vector, direction);
}

template <class Vector>
Vector Round(Vector vector) {
  return glm::round(vector);
}

/// A size of the same shape, as large as fits within the bounds.
inline Vec2 ScaleToFit(Vec2 size, Vec2 bounds) {
  return size.x > 0 && size.y > 0 ? size * std::min(bounds.x / size.x, bounds.y / size.y) : Vec2(0);
}

/// "(1.5, 2)".
inline std::string ToText(Vec2 vector) { return fmt::format("({}, {})", vector.x, vector.y); }
inline std::string ToText(Vec3 vector) { return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z); }

}  // namespace VectorExtensions
}  // namespace framework
