#pragma once

#include <vector>

#include "engine/assets/json.h"

namespace engine {

/// The notes of one track, counted in steps.
struct Melody {
  struct Note {
    int start = 0;
    int steps = 1;
    float hertz = 0;
    float volume = 1;
  };

  /// Reads a track's "notes", or its "patterns" in their "order". Unless `stepsPerBar` is 0, every bar must
  /// have that many steps.
  static Melody Read(const Json& track, int stepsPerBar);

  std::vector<Note> notes;
  int steps = 0;
};

}  // namespace engine
