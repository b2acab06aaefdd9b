#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A file that is only ever replaced whole, by one process at a time. Beside it lie "<name>.lock", the
/// version before as "<name>.bak", and what could not be parsed as "<name>.broken-<n>".
class SaveFile {
 public:
  /// Takes a file's text and returns true, or leaves it and returns false.
  using Parser = std::function<bool(std::string_view)>;
  /// Makes a sound text of what can be read of a damaged one, if anything can.
  using Repairer = std::function<std::optional<std::string>(std::string_view)>;

  /// Throws `SaveFileError` when another game holds the file.
  explicit SaveFile(std::string path);
  SaveFile(const SaveFile&) = delete;
  ~SaveFile();

  /// Offers the file; if that is damaged, the version before; and failing that, the file's repair. Without a
  /// file nothing is offered, so deleting it starts a new game. Throws `SaveFileError` rather than risk what
  /// it cannot read.
  void Load(const Parser& parse, const Repairer& repair);
  /// Returns once the text is on the disk. A failure is told on stderr, and leaves the file as it was.
  bool Write(std::string_view text);

 private:
  void Lock();
  void Recover(std::string_view damaged, const Parser& parse, const Repairer& repair);
  std::string BackupPath() const { return _path + ".bak"; }

  std::string _path;
  int _lock = -1;
  /// Whether the file on the disk deserves to become the backup.
  bool _isGood = false;
};

}  // namespace engine
