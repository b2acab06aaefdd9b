/*
 * Shapes the progress of a motion, by formula or through keyframes. `Eased` has just the
 * accelerating shape of each family and mirrors it for the other two directions, so the
 * enumerators must stay in groups of three, in the order of the table. `Curve` sorts its keys
 * once, and evaluates them by binary search without changing any state.
 */
#include "engine/async/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * t - 10); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// Four parabolas, each twice as wide as the one before; the last is cut at its top.
float Bounce(float t) {
  constexpr float kSpan = 2.75f;
  const float x = t * kSpan;
  float start = 0;
  float halfWidth = 0.125f;
  while (x > start + 2 * halfWidth) {
    start += 2 * halfWidth;
    halfWidth *= 2;
  }
  // At t = 0.5, x is 1.375 and lies in the third arc, with start 0.75 and half width 0.5: 0.25 -
  // 0.125 * 0.125 = 0.234.
  return Quad(halfWidth) - Quad(x - start - halfWidth);
}

/// The "in" shape of each family, in the order of `Ease`.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce};
enum Direction { kIn, kOut, kInOut, kDirectionCount };
static_assert(enumCount<Ease> == 1 + kFamilies.size() * kDirectionCount);

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are settled first because a shape may miss them: `Expo(0)` is 2^-10, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // OutQuad is 5 and InSine is 1, so the index is 4: family 4 / 3 = 1 is `Quad`, and direction 4 %
  // 3 = 1 is `kOut`.
  const std::size_t index = IndexOf(ease) - IndexOf(Ease::InSine);
  const auto in = kFamilies.at(index / kDirectionCount);
  if (index % kDirectionCount == kIn) return in(t);
  if (index % kDirectionCount == kOut) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  std::ranges::stable_sort(_keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key later than `time`. Among keys at the same time the last one given wins, which
  // makes a step, and `span` below is never 0.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == _keys.end()) return last.value;

  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float blend = t * t * (3 - 2 * t);
  // The slope terms of a cubic Hermite curve, 0 at both keys. Slopes are per unit of time, hence
  // the factor `span` in the result.
  const float swing = t * (1 - t) * ((1 - t) * last.outSlope - t * next->inSlope);
  return std::lerp(last.value, next->value, blend) + swing * span;
}

}  // namespace engine
