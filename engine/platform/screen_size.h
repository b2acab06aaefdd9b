#pragma once

#include <string>

#include "engine/platform/screen.h"

namespace engine {

/// Reads a size such as "1280x720". Throws `std::invalid_argument` for anything else, or an absurd size.
Screen ParseScreenSize(const std::string& text);

}  // namespace engine
