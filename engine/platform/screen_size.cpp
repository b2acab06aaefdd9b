/*
 * Turns a size given as text into a Screen, refusing malformed or out-of-range input by exception.
 */
#include "engine/platform/screen_size.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

Screen ParseScreenSize(const std::string& text) {
  constexpr int kLeast = 200;
  constexpr int kMost = 8192;
  Screen screen;
  char separator = 0;
  std::istringstream stream(text);
  // Reading the last number must reach the end of the text, so 1280x720px is refused.
  const bool isRead =
      stream >> screen.width >> separator >> screen.height && separator == 'x' && stream.eof();
  if (!isRead || std::min(screen.width, screen.height) < kLeast ||
      std::max(screen.width, screen.height) > kMost) {
    throw std::invalid_argument(fmt::format("expected a size as WxH, each from {} to {}", kLeast, kMost));
  }
  return screen;
}

}  // namespace engine
