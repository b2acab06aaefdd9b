#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/systems.h"
#include "engine/platform/screen.h"

namespace engine {

struct EngineOptions {
  std::uint64_t seed = 1;
  /// The preference file. Empty keeps everything in memory.
  std::string savePath;
  /// Without one, wall time starts at a fixed date and follows the frames.
  Clock::WallClock wallClock;
  Screen screen;
};

/// One run of a game. Its owner gives it time, frame by frame; nothing here reads a real clock or needs a
/// window.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();

  /// Plays one frame that comes `seconds` after the last.
  void Step(float seconds);
  /// Tells the scene that the application ends. Destroying the engine without it is like a crash.
  void Quit();

 private:
  void Simulate();

  SystemScope _systems;
};

}  // namespace engine
