/*
 * Finds which object a finger would touch, and where an object can be touched, from the canvas
 * stack's list of items. HitTest and ReachablePoint share TopmostAt, so both agree on what covers
 * what. IsOnScreen asks only for visible bounds and ignores covering.
 */
#include "engine/ui/pointer.h"

#include "engine/core/systems.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// Where a finger is tried across a rectangle, the middle first.
constexpr std::array kProbes{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

bool StopsFinger(const CanvasItem& item, Vec2 point) {
  if (!item.TakesInput() || !item.clip.Contains(point)) return false;
  // The clip is tested with the screen point, the rectangle with the point in the item's own
  // units.
  if (!item.frame.rect.Contains(item.frame.ToLocal(point))) return false;
  return std::ranges::any_of(item.object->FindAll<Graphic>(), [&](const Ref<Graphic>& graphic) {
    return graphic->IsEnabled() && graphic->isHitTarget && graphic->IsHitAt(point);
  });
}

SceneObject* TopmostAt(std::span<const CanvasItem> items, Vec2 point) {
  // Searches from the back of the list, so the item that comes last wins.
  const auto top =
      std::find_if(items.rbegin(), items.rend(), [&](auto& item) { return StopsFinger(item, point); });
  return top == items.rend() ? nullptr : top->object;
}

/// Whether a finger that lands on `hit` counts as reaching `object`.
bool Reaches(const SceneObject* hit, const SceneObject& object) {
  if (const auto* handler = object.Find<IPointerHandler>()) {
    // A hit on a child counts as long as no nearer handler takes it, such as a label inside a
    // button.
    return hit && hit->FindInParents<IPointerHandler>() == handler;
  }
  // Without a handler of its own, the object is also reached through something above or below it
  // in the tree.
  return hit && (hit->IsWithin(object) || object.IsWithin(*hit));
}

}  // namespace

SceneObject* HitTest(Vec2 screenPoint) { return TopmostAt(Use<CanvasStack>().ItemsToTouch(), screenPoint); }

std::optional<Vec2> ReachablePoint(const SceneObject& object) {
  // One list serves all 25 probes, so they see the same state.
  const std::vector<CanvasItem> items = Use<CanvasStack>().ItemsToTouch();
  const auto item = std::ranges::find(items, &object, &CanvasItem::object);
  if (item == items.end() || !item->TakesInput()) return std::nullopt;
  const std::optional<Rect> bounds = item->VisibleBounds();
  if (!bounds) return std::nullopt;
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = bounds->min + bounds->Size() * Vec2(x, y);
      if (Reaches(TopmostAt(items, point), object)) return point;
    }
  }
  return std::nullopt;
}

bool IsOnScreen(const SceneObject& object) {
  const std::vector<CanvasItem> items = Use<CanvasStack>().ItemsToTouch();
  const auto item = std::ranges::find(items, &object, &CanvasItem::object);
  return item != items.end() && item->VisibleBounds();
}

}  // namespace engine
