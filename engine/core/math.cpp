/*
 * Does the vector, angle, rotation and box arithmetic behind the engine's math types. Most
 * rotations are built from `Normalized` and `AngleAxis`. Input without a usable direction falls
 * back to a zero vector, to no rotation or to some perpendicular axis, rather than to a division
 * by zero.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

float Wrap360(float degrees) {
  // Rounding down also lifts negative angles: -90 has a floor of -1 and becomes 270.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // Rounding must not turn "no turn" into a full one.
  return wrapped > 359.9999f ? 0 : wrapped;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // `kUp` is nearly parallel to a steep direction and would give a cross product close to zero, so
  // `kForward` replaces it there.
  return Normalized(Cross(std::abs(direction.y) < 0.99f ? kUp : kForward, direction));
}

}  // namespace

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kShortestDirection ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

float Heading(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

float AngleBetween(Vec3 a, Vec3 b) {
  if (a == Vec3(0) || b == Vec3(0)) return 0;
  // Both arguments grow with the lengths of the vectors, so these need not be normalized. Unlike
  // an arc cosine, this stays precise near 0 and 180.
  return glm::degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter turn,
  // so the result is within 0..180.
  return glm::degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  // Measured along the shortest turn: from 350 to 10 the offset is -20, and the result eases
  // toward 370, not wrapped back to 10.
  const float offset = -DeltaAngle(current, target);
  const float decay = std::exp(-stiffness * dt);
  // This is the exact solution of the spring over `dt`, so a long frame does not make it unstable.
  const float drift = (velocity + stiffness * offset) * dt;
  velocity = (velocity - stiffness * drift) * decay;
  return current - offset + (offset + drift) * decay;
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = Length(Flat(forward));
  const float pitch = glm::degrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn; it is all counted as yaw.
  if (level < 1e-4f) return {Wrap360(pitch), Wrap360(Heading(right) - 90), 0};
  return {Wrap360(pitch), Wrap360(Heading(forward)), Wrap360(glm::degrees(std::atan2(right.y, up.y)))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(Cross(up, z));
  if (x == Vec3(0)) x = AnyPerpendicular(z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 start = Normalized(from);
  if (start == Vec3(0)) return kNoRotation;
  const Vec3 axis = Normalized(Cross(start, Normalized(to)));
  // Parallel directions leave no axis. For opposite ones, any perpendicular gives a valid half
  // turn.
  return AngleAxis(AngleBetween(from, to), axis == Vec3(0) ? AnyPerpendicular(start) : axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // A limit of 30 on a turn of 90 blends by a third. Equal rotations return `to` before the
  // division.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  // Absolute columns add up the farthest reach on each axis without visiting eight corners: half
  // sizes of 1, turned 45 degrees about y, reach 1.41 along x and z.
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

}  // namespace engine
