#pragma once

#include <cmath>
#include <string_view>

namespace framework::BoolExtensions {

constexpr int ToInt(bool value) { return value ? 1 : 0; }
constexpr std::string_view ToLowerString(bool value) { return value ? "true" : "false"; }
/// Gives the new value.
constexpr bool Toggle(bool& value) { return value = !value; }

}  // namespace framework::BoolExtensions

namespace framework::FloatExtensions {

/// To that many digits after the point; halves go away from zero.
inline float Round(float value, int digits) {
  const double factor = std::pow(10.0, digits);
  return static_cast<float>(std::round(value * factor) / factor);
}

}  // namespace framework::FloatExtensions
