#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/json.h"

namespace engine {

/// An area of a vector sprite, known by how far any point is from its edge. y runs down.
class SpriteShape {
 public:
  explicit SpriteShape(const Json& json);

  /// Negative inside.
  float DistanceTo(Vec2 point) const;
  const Rect& Extent() const { return _extent; }

 private:
  enum class Kind : std::uint8_t { Box, Ellipse, Polygon, Line, Union };

  void ReadOutline(const Json& json);
  void ReadPoints(const Json& json);
  void SetStar(const std::vector<float>& numbers);
  void SetArc(const std::vector<float>& numbers);
  void Measure();
  float DistanceToOutline(Vec2 point) const;
  float DistanceToPoints(Vec2 point) const;

  Kind _kind = Kind::Union;
  /// A box or an ellipse is the two corners of its bounds.
  std::vector<Vec2> _points;
  std::vector<SpriteShape> _parts;
  std::vector<SpriteShape> _cuts;
  std::vector<SpriteShape> _within;
  float _cornerRadius = 0;
  float _growth = 0;
  float _strokeWidth = 0;
  /// Where the rotation takes the x axis, and what it turns about.
  Vec2 _turn{1, 0};
  Vec2 _hinge{0};
  Rect _extent;
};

}  // namespace engine
