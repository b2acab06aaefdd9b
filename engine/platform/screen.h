#pragma once

#include "engine/core/math.h"

namespace engine {

/// The size of the picture in pixels. The window keeps it up to date; without one it is whatever is set here.
struct Screen {
  int width = 1280;
  int height = 720;
  float dpi = 96;

  Vec2 Size() const { return Vec2(width, height); }
};

}  // namespace engine
