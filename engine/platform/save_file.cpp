#include "engine/platform/save_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Passes on the result of a system call, or throws its error.
template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

/// An open file or folder.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : _number(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (_number >= 0) close(_number);
  }

  int Number() const { return _number; }
  int Release() { return std::exchange(_number, -1); }

 private:
  int _number;
};

/// The player must hear of these whether or not the log is on.
void Tell(const std::string& line) { std::fputs((line + '\n').c_str(), stderr); }

fs::path FolderOf(const std::string& path) { return fs::absolute(path).parent_path(); }

std::optional<std::string> ReadIfPresent(const std::string& path) {
  if (!fs::exists(path)) return std::nullopt;
  const Descriptor file(path, O_RDONLY);
  std::string text;
  char buffer[4096];
  while (const ssize_t count = Checked(read(file.Number(), buffer, sizeof buffer)))
    text.append(buffer, count);
  return text;
}

void WriteDurably(const std::string& path, std::string_view text) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  while (!text.empty()) text.remove_prefix(Checked(write(file.Number(), text.data(), text.size())));
  Checked(fsync(file.Number()));
}

/// Gives the file a second name, or a copy where the file system knows no links.
void Duplicate(const std::string& path, const std::string& newPath) {
  if (link(path.c_str(), newPath.c_str()) < 0) fs::copy_file(path, newPath);
}

void KeepAs(const std::string& path, const std::string& backup) {
  const std::string next = backup + ".new";
  fs::remove(next);
  Duplicate(path, next);
  fs::rename(next, backup);
}

/// Returns the name under which a damaged file is now safe. It keeps its old name too, until that is
/// replaced: a crash in between must not look like a deleted file.
std::string SetAside(const std::string& path) {
  for (int number = 1;; ++number) {
    const std::string aside = fmt::format("{}.broken-{}", path, number);
    if (fs::exists(aside)) continue;
    fs::copy_file(path, aside);
    Checked(fsync(Descriptor(aside, O_RDONLY).Number()));
    return aside;
  }
}

}  // namespace

SaveFile::SaveFile(std::string path) : _path(std::move(path)) {
  try {
    Lock();
  } catch (const std::system_error&) {
    // A folder that cannot be written to still lets the game load. Each write tries again, and tells.
  }
}

SaveFile::~SaveFile() {
  if (_lock >= 0) close(_lock);
}

void SaveFile::Lock() {
  if (_lock >= 0) return;
  fs::create_directories(FolderOf(_path));
  Descriptor file(_path + ".lock", O_RDWR | O_CREAT);
  const int result = flock(file.Number(), LOCK_EX | LOCK_NB);
  if (result < 0 && errno == EWOULDBLOCK) {
    throw SaveFileError(fmt::format("another game is already running on the save file {}", _path));
  }
  Checked(result);
  _lock = file.Release();
}

void SaveFile::Load(const Parser& parse, const Repairer& repair) {
  try {
    const std::optional<std::string> text = ReadIfPresent(_path);
    _isGood = text && parse(*text);
    if (text && !_isGood) Recover(*text, parse, repair);
  } catch (const std::system_error& error) {
    throw SaveFileError(fmt::format("cannot load the save file {}: {}", _path, error.code().message()));
  }
}

void SaveFile::Recover(std::string_view damaged, const Parser& parse, const Repairer& repair) {
  const std::string aside = SetAside(_path);
  const auto tell = [&](std::string_view outcome) {
    Tell(fmt::format("The save file is damaged, and is kept as {}; {}.", aside, outcome));
  };
  const std::optional<std::string> previous = ReadIfPresent(BackupPath());
  if (previous && parse(*previous)) {
    tell("the save before it was loaded");
    Write(*previous);
    return;
  }
  if (previous) SetAside(BackupPath());
  if (const std::optional<std::string> repaired = repair(damaged); repaired && parse(*repaired)) {
    tell("there is no good one, so what could be read of it was loaded");
    Write(*repaired);
  } else {
    tell("there is no good one, so a new game begins");
    fs::remove(_path);
  }
}

bool SaveFile::Write(std::string_view text) {
  const std::string next = _path + ".new";
  try {
    Lock();
    WriteDurably(next, text);
    if (_isGood && fs::exists(_path)) KeepAs(_path, BackupPath());
    fs::rename(next, _path);
    _isGood = true;
    Checked(fsync(Descriptor(FolderOf(_path), O_RDONLY).Number()));
    return true;
  } catch (const std::runtime_error& error) {
    if (_lock >= 0) unlink(next.c_str());
    Tell(fmt::format("Progress could not be saved to {}: {}", _path, error.what()));
    return false;
  }
}

}  // namespace engine
