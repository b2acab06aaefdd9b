/*
 * Keeps typed values in a sorted map and carries them to and from one JSON object on disk.
 * Construction loads the file through SaveFile, handing it Parse to fill the map and
 * KeepReadableLines to salvage damaged text. From then on getters and setters touch only memory,
 * and _hasChanges records whether the map has moved away from the file. Flush, which the
 * application's suspending signal also runs, writes the whole map.
 */
#include "engine/platform/preferences.h"

#include <utility>

#include <SDL.h>

#include "engine/assets/json.h"
#include "engine/assets/json_value.h"
#include "engine/core/systems.h"
#include "engine/platform/application.h"
#include "engine/platform/save_file.h"

namespace engine {
namespace {

/// Whether the whole number can be read as a signed one of 64 bits.
bool IsWideInteger(const Json& value) {
  // As a double the largest 64-bit integer rounds up to 2^63, which does not fit, so the
  // comparison has to be strict.
  return value.IsInteger() &&
         value.As<double>() < static_cast<double>(std::numeric_limits<std::int64_t>::max());
}

// Wraps the line in braces and parses it as an object of its own. The file's own brace lines fail
// to parse that way, and an empty line gives an object without members, so neither counts.
bool IsMember(std::string_view line) {
  try {
    return !Json::Parse(fmt::format("{{{}}}", line), "a line").Members().empty();
  } catch (const DataError&) {
    return false;
  }
}

/// The file has a key to a line, so damage need cost only the lines that it touches. A line without its end
/// is dropped: it may hold half a number.
std::optional<std::string> KeepReadableLines(std::string_view text) {
  std::string kept;
  for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
    std::string_view line = text.substr(0, end);
    if (line.ends_with(',')) line.remove_suffix(1);
    // Commas are put back in front of every kept line but the first, so dropping a line, even the
    // last, leaves no stray comma.
    if (IsMember(line)) kept += fmt::format("{}\n{}", kept.empty() ? "{" : ",", line);
  }
  if (kept.empty()) return std::nullopt;
  return kept + "\n}\n";
}

}  // namespace

Preferences::Preferences() {
  auto& application = Use<Application>();
  // Without a path there is no file: values live in memory alone, and Flush reports success.
  if (application.savePath.empty()) return;
  _file = std::make_unique<SaveFile>(application.savePath);
  _file->Load([this](std::string_view text) { return Parse(text); }, KeepReadableLines);
  application.suspending.Connect(this, &Preferences::Flush);
}

// Defined here because unique_ptr needs the complete SaveFile type to delete it, and the header
// only declares it.
Preferences::~Preferences() = default;

std::string Preferences::DefaultPath(const std::string& gameName) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", gameName.c_str()), SDL_free);
  if (!folder) throw SaveFileError(fmt::format("there is no folder for the save file: {}", SDL_GetError()));
  return std::string(folder.get()) + "save.json";
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  // A stored 3000000000 gives the fallback instead of wrapping to another number.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                        : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }

void Preferences::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) return DeleteKey(key);
  Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
  const auto found = _values.find(key);
  // An equal value of the same kind saves a write; the integer 1 and the float 1 differ in kind,
  // so that is a change.
  if (found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _hasChanges = true;
}

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : _values) keys.push_back(key);
  return keys;
}

void Preferences::DeleteKey(std::string_view key) { _hasChanges |= _values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  _hasChanges |= !_values.empty();
  _values.clear();
}

bool Preferences::Flush() {
  if (!_file || !_hasChanges) return true;
  JsonValue::Object members;
  for (const auto& entry : _values) {
    std::visit([&](const auto& value) { members.emplace_back(entry.first, value); }, entry.second);
  }
  _hasChanges = !_file->Write(JsonValue(std::move(members)).ToText(true) + '\n');
  return !_hasChanges;
}

bool Preferences::Parse(std::string_view text) {
  try {
    for (const auto& [key, value] : Json::Parse(text, "the save file").Members()) {
      // Booleans, nulls, nested values and integers too wide match none of these tests; they are
      // skipped, and the next write leaves them out of the file.
      if (IsWideInteger(value)) _values[key] = value.As<std::int64_t>();
      if (value.IsNumber() && !value.IsInteger()) _values[key] = value.As<double>();
      if (value.IsText()) _values[key] = value.As<std::string>();
    }
    return true;
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace engine
