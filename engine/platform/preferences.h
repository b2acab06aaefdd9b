#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class SaveFile;

/// The preference file cannot be used, as when another game has it open. The message is one line.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Integers, floats and texts by key, kept in the file at `Application::savePath`: `Use<Preferences>()`.
/// Changes reach the file on `Flush`, on a pause and on the quit. A key that is missing, or whose value is of
/// another kind or out of range, reads as the fallback.
class Preferences : public Tracked {
 public:
  /// Locks and loads the file, or throws `SaveFileError`.
  Preferences();
  ~Preferences() override;

  /// Where a game of that name keeps its file, in the user's data folder.
  static std::string DefaultPath(const std::string& gameName);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  /// A value that is not finite deletes the key.
  void SetFloat(std::string_view key, float value);
  /// Bytes that are not UTF-8 reach the file as replacement characters.
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const { return _values.contains(key); }
  /// Sorted.
  std::vector<std::string> Keys() const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the changes, all or none. A failure is told on stderr, and the next flush tries again.
  bool Flush();

 private:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  bool Parse(std::string_view text);

  std::unique_ptr<SaveFile> _file;
  Values _values;
  bool _hasChanges = false;
};

}  // namespace engine
