/*
 * Reads a color from hexadecimal text, where the number of digits picks the layout.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  switch (text.size()) {
    // A digit spans 0..15, so dividing by 15 makes "#F80" equal to "#FF8800": 8/15 is 136/255.
    case 3: return Color{(bits >> 8) / 15.0f, (bits >> 4 & 15) / 15.0f, (bits & 15) / 15.0f};
    case 6: return Hex(bits);
    case 8: return Hex(bits >> 8, (bits & 255) / 255.0f);
    default: return std::nullopt;
  }
}

}  // namespace engine
