/*
 * Paints a veil as four rectangles around the target's area.
 */
#include "framework/ui/guide_mask.h"

#include "engine/scene/scene_object.h"
#include "framework/core/extensions/color_extensions.h"

namespace framework {

GuideMask::GuideMask() { color = ColorUtils::UIBg; }

void GuideMask::Play(RectTransform& target) {
  // Set before activation, so that the mask has its hole from the first paint.
  _target = target;
  Object().SetActive(true);
}

void GuideMask::Close() {
  _target = nullptr;
  Object().SetActive(false);
}

void GuideMask::Paint(Painter& painter, const Rect& rect) {
  const Rect area = TargetArea();
  // Clamping keeps the hole inside the mask. With x and y from 0 to 100 and a hole from 40 to 60,
  // full-width bands fill y 0 to 40 and 60 to 100, and side pieces fill the rest.
  const Vec2 targetMin = glm::clamp(painter.Frame().ToLocal(area.min), rect.min, rect.max);
  const Vec2 targetMax = glm::clamp(painter.Frame().ToLocal(area.max), rect.min, rect.max);
  painter.Fill({rect.min, {rect.max.x, targetMin.y}}, color);
  painter.Fill({{rect.min.x, targetMax.y}, rect.max}, color);
  painter.Fill({{rect.min.x, targetMin.y}, {targetMin.x, targetMax.y}}, color);
  painter.Fill({{targetMax.x, targetMin.y}, {rect.max.x, targetMax.y}}, color);
}

}  // namespace framework
