#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// How far each pixel's centre is from an outline, up to `spread` pixels. Every piece of the outline visits
/// only the pixels near it, which is many times faster than searching from each pixel.
class DistanceField {
 public:
  DistanceField(int width, int height, float spread);

  void MoveTo(Vec2 point) { _pen = point; }
  void LineTo(Vec2 point);
  void CurveTo(Vec2 control1, Vec2 control2, Vec2 point);
  Vec2 Pen() const { return _pen; }

  /// 0.5 on the outline, falling to 0 at `spread` outside it, in all four channels. `coverage` has a byte for
  /// each pixel, from the bottom row up, and tells the inside from the outside.
  Bitmap ToBitmap(const std::vector<std::uint8_t>& coverage) const;

 private:
  glm::ivec2 _size;
  float _spread;
  Vec2 _pen{0};
  std::vector<float> _squaredDistances;
};

}  // namespace engine
