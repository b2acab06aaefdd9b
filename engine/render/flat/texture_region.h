#pragma once

#include "engine/core/math.h"

namespace engine {

class Texture;

/// A part of a texture. `uv.min` is what shows at the bottom left.
struct TextureRegion {
  const Texture* texture = nullptr;
  Rect uv{Vec2(0), Vec2(1)};
};

}  // namespace engine
