/*
 * Names constant vectors for scales and offsets, so that callers need not spell out the numbers.
 * The even fractional scales, such as OneP2 or ZeroP5, change x and y alike and leave z at 1,
 * while Two and Three scale z as well. Two small functions measure and interpolate between points,
 * and nothing here keeps state.
 */
#pragma once

#include "engine/core/math.h"
#include "framework/framework.h"

/// Often used scales and offsets. A "P" in a name is the decimal point.
namespace framework::Vector3Utils {

inline constexpr Vec3 Zero{0, 0, 0};
inline constexpr Vec3 One{1, 1, 1};
// As a scale this mirrors along x. One2 mirrors along y and One3 along both.
inline constexpr Vec3 One1{-1, 1, 1};
inline constexpr Vec3 OneP1{1.1f, 1.1f, 1};
inline constexpr Vec3 One2{1, -1, 1};
inline constexpr Vec3 One3{-1, -1, 1};
inline constexpr Vec3 OneX{1, 0, 0};
inline constexpr Vec3 OneY{0, 1, 0};
// An offset along y alone, unlike OneP5. As a scale it would flatten x and z to nothing.
inline constexpr Vec3 OneP5Y{0, 1.5f, 0};
inline constexpr Vec3 ZeroYP5{0, 0.5f, 0};
// Stretches y alone: a size of (10, 10, 10) becomes (10, 18, 10).
inline constexpr Vec3 OneYP8{1, 1.8f, 1};
inline constexpr Vec3 ZeroYP2{0, 0.2f, 0};
inline constexpr Vec3 ZeroYP3{0, 0.3f, 0};
inline constexpr Vec3 ZeroYP4{0, 0.4f, 0};
inline constexpr Vec3 OneP2{1.2f, 1.2f, 1};
inline constexpr Vec3 OneP25{1.25f, 1.25f, 1};
inline constexpr Vec3 OneP3{1.3f, 1.3f, 1};
inline constexpr Vec3 OneP5{1.5f, 1.5f, 1};
inline constexpr Vec3 OneP6{1.6f, 1.6f, 1};
inline constexpr Vec3 OneP8{1.8f, 1.8f, 1};
inline constexpr Vec3 ZeroP1{0.1f, 0.1f, 1};
inline constexpr Vec3 ZeroP2{0.2f, 0.2f, 1};
inline constexpr Vec3 ZeroP3{0.3f, 0.3f, 1};
inline constexpr Vec3 ZeroP35{0.35f, 0.35f, 1};
inline constexpr Vec3 ZeroP4{0.4f, 0.4f, 1};
inline constexpr Vec3 ZeroP5{0.5f, 0.5f, 1};
inline constexpr Vec3 ZeroP6{0.6f, 0.6f, 1};
inline constexpr Vec3 ZeroP7{0.7f, 0.7f, 1};
inline constexpr Vec3 ZeroP8{0.8f, 0.8f, 1};
inline constexpr Vec3 ZeroP9{0.9f, 0.9f, 1};
// A whole 30 on z, where ZeroP3 holds 0.3 on x and y.
inline constexpr Vec3 ZeroP30{0, 0, 30};
// As Euler angles in degrees, a full turn about z, which ends in the orientation it began with.
inline constexpr Vec3 P360{0, 0, 360};
inline constexpr Vec3 Two{2, 2, 2};
inline constexpr Vec3 TwoP2{2.2f, 2.2f, 1};
inline constexpr Vec3 TwoP5{2.5f, 2.5f, 1};
inline constexpr Vec3 Three{3, 3, 3};
inline constexpr Vec3 Other{-0.15f, 0, 0};
inline constexpr Vec3 Other2{-0.25f, 0, 0};

inline float FastDistance(Vec3 start, Vec3 end) { return Distance(start, end); }
/// Unlike `Lerp`, it goes on beyond both ends.
inline Vec3 FastLerp(Vec3 start, Vec3 end, float percent) { return start + (end - start) * percent; }

}  // namespace framework::Vector3Utils

namespace framework::Vector2Utils {

inline constexpr Vec2 Zero{0, 0};

}  // namespace framework::Vector2Utils
