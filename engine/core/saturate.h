#pragma once

#include <algorithm>
#include <limits>

namespace engine {

/// Cuts off the fraction and stops at the limits of an int. Not-a-number gives 0.
constexpr int SaturatingCast(double value) {
  if (value != value) return 0;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) { return SaturatingCast(static_cast<double>(a) + b); }
constexpr int SaturatingMultiply(int a, int b) { return SaturatingCast(static_cast<double>(a) * b); }

}  // namespace engine
