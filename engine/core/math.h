#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Blends with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec2 v) { return glm::dot(v, v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// The vector without its height.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Unit length, or zero for a vector no longer than 0.00001.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
/// Whether two positions are the same but for rounding.
inline bool IsSamePoint(Vec3 a, Vec3 b) { return LengthSquared(a - b) < 1e-10f; }

/// The yaw of a direction: 0 along z, growing clockwise seen from above.
float Heading(Vec3 direction);
/// 0..180, and 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// Eases an angle toward a target like a critically damped spring whose state is `velocity`.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

/// (pitch, yaw, roll), applied roll first and yaw last. Positive pitch looks down.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
inline Quat FromYaw(float degrees) { return AngleAxis(degrees, kUp); }
inline Quat Inverse(Quat rotation) { return {rotation.w, -rotation.x, -rotation.y, -rotation.z}; }
/// The rotation whose z axis is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Blends along the shortest arc, with `t` held to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts out empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec3 p) const { return glm::max(p, min) == p && glm::min(p, max) == p; }
  void Include(Vec3 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  /// The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
