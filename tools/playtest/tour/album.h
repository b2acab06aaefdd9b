#pragma once

#include <filesystem>
#include <future>
#include <string_view>
#include <vector>

namespace playtest {

/// The tour's pictures, numbered in the order in which they are taken. Files are written in the background.
class Album {
 public:
  /// Makes the folder if need be.
  explicit Album(std::filesystem::path folder);

  /// Draws the game as it stands, as NN-name.png.
  void Take(std::string_view name);
  std::size_t Count() const { return _pictures.size(); }
  /// Deletes all but the first so many.
  void KeepFirst(std::size_t count);
  /// Waits for the files, and throws when one could not be written.
  void Finish();

 private:
  struct Picture {
    std::filesystem::path file;
    std::shared_future<void> written;
  };

  std::filesystem::path _folder;
  std::vector<Picture> _pictures;
};

}  // namespace playtest
