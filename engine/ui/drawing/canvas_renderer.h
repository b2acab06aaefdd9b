#pragma once

#include "engine/render/flat/flat_batch.h"

namespace engine {

/// Draws the canvases: their solid parts ahead of the 3D picture, and the rest over it. Neither the world nor
/// a lower layer of a panel is shaded where it is hidden.
class CanvasRenderer {
 public:
  CanvasRenderer();

 private:
  void DrawSolids();
  void DrawRest();

  FlatBatch _batch;
  FlatBatch _solids;
};

}  // namespace engine
