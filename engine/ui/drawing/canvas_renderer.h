#pragma once

#include "engine/render/flat/flat_batch.h"

namespace engine {

/// Draws the canvases over the finished 3D picture.
class CanvasRenderer {
 public:
  CanvasRenderer();

 private:
  void Draw();

  FlatBatch _batch;
};

}  // namespace engine
