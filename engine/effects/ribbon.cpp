/*
 * Builds a textured band from cross-sections, one quad between each point and the next.
 * Neighbouring quads share their corners, so the band has no gaps at its bends.
 */
#include "engine/effects/ribbon.h"

namespace engine {

void AddRibbon(DrawList& list, std::span<const RibbonPoint> points, bool isFlat, const Material& material) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    length += Distance(points[i - 1].position, points[i].position);
  // Also covers an empty list and a single point, before the length is divided by and the size has
  // 1 taken from it.
  if (length <= 0) return;

  Quad quad{};
  float travelled = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto& [position, width, color] = points[i];
    const Vec3 before = points[i > 0 ? i - 1 : i].position;
    const Vec3 after = points[std::min(i + 1, points.size() - 1)].position;
    const Vec3 facing = isFlat ? kUp : list.GetView().position - position;
    const Vec3 side = Normalized(Cross(after - before, facing)) * (width / 2);
    travelled += Distance(before, position);
    // Points 1 and then 3 apart get 0, 0.25 and 1, so the texture is not squeezed where points are
    // dense.
    const float u = travelled / length;
    // The last two corners of the previous quad come first, swapped so that the four run around
    // the edge. At the first point they are still zero, so nothing is drawn yet.
    quad = {{quad[3], quad[2], {position + side, {u, 1}, color}, {position - side, {u, 0}, color}}};
    if (i > 0) list.AddQuad(quad, material);
  }
}

Bounds RibbonBounds(std::span<const RibbonPoint> points) {
  Bounds bounds;
  for (const RibbonPoint& point : points) {
    // Half the width goes on every axis, since the band may turn any way with the camera.
    bounds.Include(point.position - point.width / 2);
    bounds.Include(point.position + point.width / 2);
  }
  return bounds;
}

}  // namespace engine
