/*
 * Captures the frame on the calling thread and leaves saving it to a background task per picture,
 * whose future is kept beside the file's path so that later calls can wait for it or undo it.
 */
#include "tools/playtest/tour/album.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/systems.h"
#include "engine/render/renderer.h"

namespace playtest {

Album::Album(std::filesystem::path folder) : _folder(std::move(folder)) {
  std::filesystem::create_directories(_folder);
}

void Album::Take(std::string_view name) {
  const std::filesystem::path file = _folder / fmt::format("{:02}-{}.png", Count() + 1, name);
  auto write = [file, bitmap = engine::Use<engine::Renderer>().Capture()]() mutable {
    std::exchange(bitmap, {}).SavePng(file);
  };
  _pictures.push_back({file, std::async(std::launch::async, std::move(write))});
}

void Album::KeepFirst(std::size_t count) {
  for (; Count() > count; _pictures.pop_back()) {
    // Without this wait, a write still in progress could put the file back after its removal.
    _pictures.back().written.get();
    std::filesystem::remove(_pictures.back().file);
  }
}

void Album::Finish() {
  for (const Picture& picture : _pictures) picture.written.get();
}

}  // namespace playtest
