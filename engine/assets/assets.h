#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"

/// The files that ship with the game, named from the assets folder down: "tables/pets.json".
/// One that is missing or unreadable throws `DataError`.
namespace engine::Assets {

/// The folder that holds the running program.
std::string ProgramFolder();
/// Reads from another folder than the `assets` beside the program, until the engine ends.
void SetFolder(std::string folder);

std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
std::string ReadText(std::string_view name);
Json ReadJson(std::string_view name);
/// The names of all files in and below a folder, sorted; none when there is no such folder.
std::vector<std::string> List(std::string_view folder);

}  // namespace engine::Assets
