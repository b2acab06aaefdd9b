#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/anim.h"

/// Named animations. "presets/in/Game.json" in the assets holds the in-animations of the category "Game";
/// its "Pop" is "presets/in/Game/Pop" in `Resources`. All are read on first use.
namespace framework::UIPresets {

inline constexpr std::string_view kGameCategory = "Game";

/// Where presets of that type are, both in the assets and in `Resources`.
std::string FolderOf(AnimationType type);

/// Null when there is none.
const Anim* Find(AnimationType type, std::string_view category, std::string_view name);
/// One of the game's category. Throws `DataError` when there is none.
const Anim& Get(AnimationType type, std::string_view name);
/// "Category/Name" of each preset of that type that the assets hold.
const std::vector<std::string>& Catalogue(AnimationType type);

}  // namespace framework::UIPresets
