/*
 * Turns an outline into a distance field. LineTo lowers the squared distances of the pixels around
 * a segment, CurveTo cuts a curve into such segments, and ToBitmap takes the roots, adds the sign
 * from the coverage and scales the result. Pixels that no segment reaches keep the full spread
 * they start with.
 */
#include "engine/text/distance_field.h"

#include <utility>

namespace engine {
namespace {

/// A curve is cut into lines of about this many pixels.
constexpr float kCurveStep = 2.5f;

}  // namespace

DistanceField::DistanceField(int width, int height, float spread)
    : _size(width, height), _spread(spread), _squaredDistances(width * height, spread * spread) {}

void DistanceField::LineTo(Vec2 point) {
  const Vec2 from = std::exchange(_pen, point);
  const Vec2 edge = point - from;
  // The lower bound avoids a division by zero: an edge without length then acts as a single point.
  const Vec2 projection = edge / std::max(LengthSquared(edge), 1e-6f);
  const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, point) - _spread), 0);
  const glm::ivec2 end = glm::min(glm::ivec2(glm::max(from, point) + _spread) + 1, _size);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 offset = Vec2(x, y) + 0.5f - from;
      float& nearest = _squaredDistances[y * _size.x + x];
      // The dot product is the place along the edge, 0 at `from` and 1 at `point`. Clamping it
      // measures to the nearer end for pixels beyond the segment.
      nearest = std::min(nearest, LengthSquared(offset - edge * Clamp01(glm::dot(offset, projection))));
    }
  }
}

void DistanceField::CurveTo(Vec2 control1, Vec2 control2, Vec2 point) {
  // Copied, because each LineTo moves the pen.
  const Vec2 from = _pen;
  const int steps = 1 + static_cast<int>((Distance(from, control1) + Distance(control1, point)) / kCurveStep);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps, s = 1 - t;
    LineTo(s * s * s * from + 3 * s * t * (s * control1 + t * control2) + t * t * t * point);
  }
}

Bitmap DistanceField::ToBitmap(const std::vector<std::uint8_t>& coverage) const {
  Bitmap bitmap(_size.x, _size.y);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    float depth = std::sqrt(_squaredDistances[i]) * (coverage[i] >= 128 ? 1 : -1);
    // Where a font's contours overlap, an outline runs through the inside and must leave no seam.
    if (coverage[i] == 255) depth = std::max(depth, 0.5f);
    // With a spread of 10, a pixel 5 inside gets 0.75, and one 5 outside gets 0.25.
    bitmap.pixels[i] = kWhite * (0.5f + 0.5f * depth / _spread);
  }
  return bitmap;
}

}  // namespace engine
