#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files and folders outside the assets, for settings and tools.
namespace framework::FileUtils {

/// The folder of the preference file; empty when the application keeps none.
std::filesystem::path SettingsFolder();

/// Nothing when the file cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& file);
/// Makes the folders that are missing, and says whether all was written.
bool WriteText(const std::filesystem::path& file, std::string_view text);
/// The names of what lies directly in a folder, sorted; none when there is no such folder.
std::vector<std::string> ListFolder(const std::filesystem::path& folder);

}  // namespace framework::FileUtils
