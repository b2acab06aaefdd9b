#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// One character to show, with the colour of the tag around it.
struct Letter {
  char32_t code;
  std::optional<Color> color;
};

/// Decodes UTF-8 and takes the colour tags out. A broken tag or byte shows nothing, and any other `<` is
/// text.
std::vector<Letter> ParseMarkup(std::string_view text);

}  // namespace engine
