#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

NAMED_ENUM(TextAlign, std::uint8_t, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
           BottomRight);

/// Where in a box that is: (0, 0) at the bottom left, (1, 1) at the top right.
constexpr Vec2 FractionOf(TextAlign align) {
  return {IndexOf(align) % 3 * 0.5f, 1 - IndexOf(align) / 3 * 0.5f};
}

/// How a text is set. Its colour is the component's, and `<color=red>...</color>` or `<color=#FF8800>` tags
/// in the text change it for a stretch.
struct TextStyle {
  /// The font size, in the units of whatever shows the text.
  float size = 28;
  TextAlign align = TextAlign::Center;
  /// Breaks lines that are wider than the box, at spaces and between Chinese characters.
  bool wraps = false;
  /// Makes the text as much smaller as it must be to stay in its box.
  bool shrinks = true;
  /// The outline's thickness as a fraction of the size, 0..0.16.
  float outline = 0.1f;
  /// Glyphs that are too dark to stand out against it get a light outline instead.
  Color outlineColor = Color::Hex(0x2B2140);
  /// How far a shadow drops below the text, as a fraction of the size.
  float shadow = 0;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
