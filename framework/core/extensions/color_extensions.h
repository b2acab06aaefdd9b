#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/framework.h"

namespace framework::ColorExtensions {

inline constexpr float kShadeStep = 0.0625f;

/// The mean of red, green and blue.
constexpr float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }
constexpr Color Lighter(Color color, float step = kShadeStep) {
  return {Clamp01(color.r + step), Clamp01(color.g + step), Clamp01(color.b + step), color.a};
}
constexpr Color Darker(Color color, float step = kShadeStep) { return Lighter(color, -step); }
constexpr Color Invert(Color color) { return (kWhite - color).WithAlpha(color.a); }
constexpr Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
constexpr Color From255(float r, float g, float b, float a = 255) {
  return {r / 255, g / 255, b / 255, a / 255};
}

}  // namespace framework::ColorExtensions

namespace framework::ColorUtils {

inline constexpr Color Yellow = Color::Hex(0xFFD43B);
inline constexpr Color Orange = Color::Hex(0xFF922B);
inline constexpr Color Red = Color::Hex(0xE5484D);
/// Tints for what is out of reach, for what is shown, and for what is shown in second place.
inline constexpr Color Faded = kWhite.WithAlpha(0.4f);
inline constexpr Color Shown = kWhite;
inline constexpr Color Shown2 = kWhite.WithAlpha(0.8f);
/// The veil behind a panel.
inline constexpr Color UIBg = Color::Hex(0x101830, 0.6f);

}  // namespace framework::ColorUtils

namespace framework {

/// One colour in the three shades that a control needs.
struct ColorPalette {
  static constexpr float kContrast = 0.2f;

  constexpr explicit ColorPalette(Color color)
      : light(ColorExtensions::Lighter(color, kContrast)),
        normal(color),
        dark(ColorExtensions::Darker(color, kContrast)) {}

  Color light;
  Color normal;
  Color dark;
};

}  // namespace framework
