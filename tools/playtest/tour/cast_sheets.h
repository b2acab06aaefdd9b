#pragma once

#include <filesystem>

namespace playtest {

/// Writes cast-creatures.png, cast-outfits.png and cast-items.png. It starts an engine of its own.
void WriteCastSheets(const std::filesystem::path& folder);

}  // namespace playtest
