/*
 * Finds and reads files by names relative to one assets folder. Folder is asked anew by each
 * lookup, so a call to SetFolder takes effect from the next one.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/systems.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

struct ChosenFolder {
  std::string path;
};

fs::path Folder() {
  const auto* chosen = TryUse<ChosenFolder>();
  return chosen ? fs::path(chosen->path) : fs::path(ProgramFolder()) / "assets";
}

}  // namespace

std::string ProgramFolder() {
  // On Linux this link leads to the running program, whatever the working directory is. It is read
  // once and then kept.
  static const std::string folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

void SetFolder(std::string folder) { Use<ChosenFolder>().path = std::move(folder); }

std::string PathOf(std::string_view name) { return Folder() / name; }

bool Exists(std::string_view name) { return fs::is_regular_file(PathOf(name)); }

std::string ReadText(std::string_view name) {
  const std::ifstream file(PathOf(name), std::ios::binary);
  if (!file) throw DataError(fmt::format("assets/{}: the file cannot be read", name));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

Json ReadJson(std::string_view name) { return Json::Parse(ReadText(name), fmt::format("assets/{}", name)); }

std::vector<std::string> List(std::string_view folder) {
  const fs::path root = Folder();
  std::vector<std::string> names;
  if (!fs::is_directory(root / folder)) return names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
    // Names start at the assets folder, not at the listed one, so they can be passed straight to
    // ReadText.
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(root));
  }
  // Directories are walked in no fixed order.
  std::ranges::sort(names);
  return names;
}

}  // namespace engine::Assets
