#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace engine {

/// A cross-section of a ribbon, in world space.
struct RibbonPoint {
  Vec3 position;
  float width;
  Color color;
};

/// A band through the points that turns to the eye, or lies level. Its texture spans the whole length once.
void AddRibbon(DrawList& list, std::span<const RibbonPoint> points, bool isFlat, const Material& material);
Bounds RibbonBounds(std::span<const RibbonPoint> points);

}  // namespace engine
