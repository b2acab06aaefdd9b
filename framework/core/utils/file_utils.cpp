/*
 * Reads, writes and lists files by path. A file that cannot be opened shows in the returned value.
 * Reading and writing are both binary, so line ends pass through unchanged.
 */
#include "framework/core/utils/file_utils.h"

#include <algorithm>
#include <fstream>

#include "engine/core/systems.h"
#include "engine/platform/application.h"

namespace framework::FileUtils {

namespace fs = std::filesystem;

fs::path SettingsFolder() { return fs::path(engine::Use<engine::Application>().savePath).parent_path(); }

std::optional<std::string> ReadText(const fs::path& file) {
  std::error_code ignored;
  std::ifstream stream(file, std::ios::binary);
  // On some platforms a folder opens as a stream without an error, so it is ruled out separately.
  if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

bool WriteText(const fs::path& file, std::string_view text) {
  // A folder that cannot be made shows as a failed write.
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary);
  // Without the flush, text could still sit in the buffer when the state is tested, and a full
  // disk would go unnoticed.
  return static_cast<bool>(stream << text << std::flush);
}

std::vector<std::string> ListFolder(const fs::path& folder) {
  std::error_code ignored;
  std::vector<std::string> names;
  for (const fs::path& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.filename());
  // A directory iterator promises no order.
  std::ranges::sort(names);
  return names;
}

}  // namespace framework::FileUtils
