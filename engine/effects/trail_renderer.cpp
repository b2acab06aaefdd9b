/*
 * Leaves timed marks behind a moving object and draws them as a camera-facing band that narrows
 * and fades with age. OnLateUpdate alone adds marks, at the back, so the oldest are in front and
 * expire first.
 */
#include "engine/effects/trail_renderer.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// The object leaves a new mark when it is this far from the last.
constexpr float kMarkSpacing = 0.1f;

}  // namespace

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  // Otherwise an object enabled again elsewhere could draw a band across the gap.
  Clear();
}

void TrailRenderer::OnLateUpdate() {
  const double now = Time::Now();
  while (!_marks.empty() && now - _marks.front().time > seconds) _marks.pop_front();
  const Vec3 position = Object().Position();
  // An object at rest adds no marks until its last one expires, and then leaves a single new one.
  if (_marks.empty() || Distance(_marks.back().position, position) >= kMarkSpacing)
    _marks.push_back({position, now});
}

std::vector<RibbonPoint> TrailRenderer::Ribbon() const {
  std::vector<RibbonPoint> ribbon;
  for (const Mark& mark : _marks) {
    // With `seconds` at 2, a mark 0.5 old keeps 0.75 of its width and opacity.
    const float freshness = Clamp01(1 - (Time::Now() - mark.time) / seconds);
    ribbon.push_back({mark.position, width * freshness, color.WithAlpha(color.a * freshness)});
  }
  return ribbon;
}

Bounds TrailRenderer::LocalBounds() const { return IntoObjectSpace(WorldBounds()); }

Bounds TrailRenderer::WorldBounds() const { return RibbonBounds(Ribbon()); }

void TrailRenderer::Submit(DrawList& list, Detail) { AddRibbon(list, Ribbon(), false, MaterialToDraw()); }

}  // namespace engine
