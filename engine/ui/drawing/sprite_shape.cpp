/*
 * Tells how far a point lies from the edge of a shape that is read from JSON. The constructor
 * reduces the outline to two corners, a list of points or a union of further shapes, and then
 * measures the bounds. A distance is taken from the unturned outline and then changed by growth,
 * stroke, limits and cuts, in that order. Parts, limits and cuts are whole shapes themselves, so
 * reading and measuring recurse.
 */
#include "engine/ui/drawing/sprite_shape.h"

namespace engine {
namespace {

// Also the distance to an empty list, so that having no cuts changes nothing: the larger of a
// distance and -1e6 is the distance.
constexpr float kFar = 1e6f;
constexpr float kArcStepDegrees = 10;

std::vector<float> Numbers(const Json& json, std::size_t least, std::size_t most) {
  std::vector<float> numbers = json.AsList<float>();
  if (numbers.size() < least || numbers.size() > most) json.Fail("has the wrong count of numbers");
  return numbers;
}

std::vector<SpriteShape> Shapes(const Json& json, std::string_view key) {
  std::vector<SpriteShape> shapes;
  if (!json.Has(key)) return shapes;
  for (const Json& item : json[key].Items()) shapes.emplace_back(item);
  return shapes;
}

float Nearest(const std::vector<SpriteShape>& shapes, Vec2 point) {
  float nearest = kFar;
  for (const SpriteShape& shape : shapes) nearest = std::min(nearest, shape.DistanceTo(point));
  return nearest;
}

/// Clockwise from the top.
Vec2 Direction(float degrees) { return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))}; }

Vec2 Turned(Vec2 v, Vec2 turn) { return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x}; }

}  // namespace

SpriteShape::SpriteShape(const Json& json)
    : _cuts(Shapes(json, "cut")),
      _within(Shapes(json, "within")),
      _growth(json.Get("round", 0.0f)),
      _strokeWidth(json.Get("width", 0.0f)) {
  // A layer hands its own JSON to its shape, so the keys of the paint must pass here although the
  // shape does not read them.
  json.AllowOnly({"box", "circle", "ellipse", "polygon", "star", "line", "arc", "union", "round", "width",
                  "rotate", "cut", "within", "fill", "outline", "gloss", "shadow", "blur"});
  ReadOutline(json);
  if (_kind == Kind::Line && _strokeWidth <= 0) json.Fail("needs a width");
  const Vec3 rotation = json.Get("rotate", Vec3(0));
  // Direction counts from the top, so 90 more starts from the x axis: 30 degrees give (0.87, 0.5),
  // which is clockwise because y runs down.
  _turn = Direction(rotation.x + 90);
  _hinge = {rotation.y, rotation.z};
  // Comes last, since the bounds depend on the points, the turn, the growth and the stroke.
  Measure();
}

void SpriteShape::ReadOutline(const Json& json) {
  if (const auto box = json.Find("box")) {
    const auto n = Numbers(*box, 4, 5);
    _kind = Kind::Box;
    _points = {{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
    _cornerRadius = n.size() == 5 ? std::min({n[4], n[2] / 2, n[3] / 2}) : 0;
  } else if (json.Has("circle") || json.Has("ellipse")) {
    const auto n = json.Has("circle") ? Numbers(json["circle"], 3, 3) : Numbers(json["ellipse"], 4, 4);
    _kind = Kind::Ellipse;
    _points = {{n[0] - n[2], n[1] - n.back()}, {n[0] + n[2], n[1] + n.back()}};
  } else if (json.Has("polygon") || json.Has("line")) {
    _kind = json.Has("line") ? Kind::Line : Kind::Polygon;
    ReadPoints(json[_kind == Kind::Line ? "line" : "polygon"]);
  } else if (const auto star = json.Find("star")) {
    SetStar(Numbers(*star, 4, 5));
  } else if (const auto arc = json.Find("arc")) {
    SetArc(Numbers(*arc, 5, 5));
  } else {
    _parts = Shapes(json, "union");
    if (_parts.empty()) json.Fail("names no shape");
  }
}

void SpriteShape::ReadPoints(const Json& json) {
  const auto numbers = json.AsList<float>();
  if (numbers.size() < 4 || numbers.size() % 2 != 0) json.Fail("needs an x and a y for two points or more");
  for (std::size_t i = 0; i < numbers.size(); i += 2) _points.emplace_back(numbers[i], numbers[i + 1]);
}

// Takes the centre, two radii and perhaps a count of points. Even corners use the first radius and
// odd ones the second, so 5 points make 10 corners, 36 degrees apart.
void SpriteShape::SetStar(const std::vector<float>& n) {
  _kind = Kind::Polygon;
  const int corners = 2 * (n.size() == 5 ? std::max(static_cast<int>(n[4]), 2) : 5);
  for (int i = 0; i < corners; ++i)
    _points.push_back(Vec2(n[0], n[1]) + Direction(360.0f * i / corners) * n[2 + i % 2]);
}

void SpriteShape::SetArc(const std::vector<float>& n) {
  _kind = Kind::Line;
  // The added 1 keeps a step under 10 degrees and the count above zero: 90 degrees make 10 steps
  // of 9.
  const int steps = 1 + static_cast<int>(std::abs(n[4] - n[3]) / kArcStepDegrees);
  for (int i = 0; i <= steps; ++i) {
    _points.push_back(Vec2(n[0], n[1]) + Direction(Lerp(n[3], n[4], static_cast<float>(i) / steps)) * n[2]);
  }
}

void SpriteShape::Measure() {
  Rect upright{Vec2(kFar), Vec2(-kFar)};
  const auto include = [](Rect& rect, Vec2 p) { rect = {glm::min(rect.min, p), glm::max(rect.max, p)}; };
  for (const Vec2 point : _points) include(upright, point);
  for (const SpriteShape& part : _parts) {
    include(upright, part._extent.min);
    include(upright, part._extent.max);
  }
  const Vec2 center = _hinge + Turned(upright.Center() - _hinge, _turn);
  const Vec2 half = upright.Size() * 0.5f;
  // Adds up how far the turned half width and half height reach along each axis: halves of 10 and
  // 4, turned by 90 degrees, reach 4 and 10. Limits and cuts are not counted, so the bounds may be
  // larger than the shape.
  const Vec2 reach = glm::abs(Turned({half.x, 0}, _turn)) + glm::abs(Turned({0, half.y}, _turn)) + _growth +
                     _strokeWidth / 2;
  _extent = {center - reach, center + reach};
}

float SpriteShape::DistanceTo(Vec2 point) const {
  // Turns the point back instead of turning the shape. Limits and cuts are given this point too,
  // so they turn with the shape.
  point = _hinge + Turned(point - _hinge, {_turn.x, -_turn.y});
  float distance = DistanceToOutline(point) - _growth;
  // Leaves a band around the outline. For a circle of radius 10 and a width of 4, a point 11 from
  // the centre gets 1 - 2 = -1, inside the ring.
  if (_strokeWidth > 0) distance = std::abs(distance) - _strokeWidth / 2;
  if (!_within.empty()) distance = std::max(distance, Nearest(_within, point));
  return std::max(distance, -Nearest(_cuts, point));
}

float SpriteShape::DistanceToOutline(Vec2 point) const {
  if (_kind == Kind::Union) return Nearest(_parts, point);
  if (_kind == Kind::Polygon || _kind == Kind::Line) return DistanceToPoints(point);

  const Vec2 half = (_points[1] - _points[0]) * 0.5f;
  const Vec2 offset = glm::abs(point - _points[0] - half);
  if (_kind == Kind::Box) {
    const Vec2 outside = offset - half + _cornerRadius;
    return Length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f) - _cornerRadius;
  }
  // Exact for a circle, and close enough near the edge of an ellipse.
  const float level = Length(offset / half);
  // For a radius of 5 and a point 8 from the centre, this is 1.6 * 0.6 / 0.32 = 3. The centre
  // itself has level 0 and would divide by zero.
  return level > 0 ? level * (level - 1) / Length(offset / (half * half)) : -std::min(half.x, half.y);
}

float SpriteShape::DistanceToPoints(Vec2 point) const {
  const bool isClosed = _kind == Kind::Polygon;
  float nearest = kFar;
  bool isInside = false;
  // Starting from the last point closes a polygon. A line starts with an edge of no length, for
  // which the least divisor below is needed.
  Vec2 from = isClosed ? _points.back() : _points.front();
  for (const Vec2 to : _points) {
    const Vec2 edge = to - from, offset = point - from;
    const float along = Clamp01(glm::dot(offset, edge) / std::max(LengthSquared(edge), 1e-6f));
    nearest = std::min(nearest, LengthSquared(offset - edge * along));
    // Flips at each edge that lies to the right at the point's height, so an odd count means
    // inside. The first test also rules out level edges, whose edge.y of zero would be a divisor.
    if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) isInside = !isInside;
    from = to;
  }
  return isClosed && isInside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace engine
