/*
 * Flattens the object trees below the canvases into a list from back to front. `Collect` starts at
 * each outermost live canvas, and `Visit` goes down from there. Each child gets a copy of its
 * parent's item, so frame, clip, alpha and input state build up along a branch without touching
 * its siblings.
 */
#include "engine/ui/canvas_stack.h"

#include "engine/core/systems.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

/// How far, in its own units, a list's cell may draw outside its rectangle.
constexpr float kCellOverhang = 24;

Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

template <class T>
T* FindEnabled(const SceneObject& object) {
  T* component = object.Find<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

void ScaleAboutCenter(UiFrame& frame, float scale) {
  // Moving the origin by the share of the centre that scaling takes away keeps the centre in
  // place. It needs the old axes, so it comes before they shrink.
  frame.origin = frame.ToScreen(frame.rect.Center() * (1 - scale));
  frame.xAxis *= scale;
  frame.yAxis *= scale;
}

/// Applies the object's canvas and group; false when they hide it.
bool ApplySwitches(CanvasItem& item) {
  if (const auto* canvas = item.object->Find<Canvas>()) {
    if (!canvas->IsEnabled()) return false;
    item.order = canvas->OwnSortingOrder().value_or(item.order);
    if (const auto* raycaster = item.object->Find<GraphicRaycaster>())
      item.hasRaycaster = raycaster->IsEnabled();
  }
  if (const auto* group = FindEnabled<CanvasGroup>(*item.object)) {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, and an inner group cannot reopen what
    // an outer one has closed.
    item.alpha *= Clamp01(group->alpha);
    item.isGroupOpen &= group->takesInput;
  }
  return item.alpha > 0;
}

bool IsFarOutOfView(CanvasItem item) {
  item.frame.rect = {item.frame.rect.min - kCellOverhang, item.frame.rect.max + kCellOverhang};
  return !item.VisibleBounds();
}

/// `item` comes with the state of the object's parent.
void Visit(SceneObject& object, CanvasItem item, bool isCell, bool isForDrawing,
           std::vector<CanvasItem>& items) {
  item.object = &object;
  if (!object.IsActive() || !ApplySwitches(item)) return;
  if (auto* rect = object.Find<RectTransform>()) item.frame = rect->FrameIn(item.frame);
  // This drops the cell with all below it. Other objects go on, since a child may lie outside its
  // parent's rectangle.
  if (isCell && IsFarOutOfView(item)) return;

  // Touches get the undipped frame, so a press does not shrink the area under the finger.
  const Button* button = isForDrawing ? object.Find<Button>() : nullptr;
  if (button) ScaleAboutCenter(item.frame, button->DipScale());
  if (FindEnabled<RectMask>(object)) item.clip = Overlap(item.clip, item.frame.ScreenBounds());
  items.push_back(item);

  const bool holdsCells = !object.Children().empty() && object.Find<LayoutGroup>();
  for (SceneObject* child : object.Children()) Visit(*child, item, holdsCells, isForDrawing, items);
  if (button && button->key != Key::None) items.emplace_back(item).isKeyHint = true;
}

}  // namespace

std::optional<Rect> CanvasItem::VisibleBounds() const {
  const Rect visible = Overlap(frame.ScreenBounds(), clip);
  if (visible.Size().x <= 0 || visible.Size().y <= 0) return std::nullopt;
  return visible;
}

void CanvasStack::Add(Canvas& canvas) {
  std::erase_if(_canvases, [](const Ref<Canvas>& known) { return !known; });
  // A canvas stays listed while it is disabled, so enabling it again must not list it twice.
  if (std::ranges::count(_canvases, Ref<Canvas>(canvas)) == 0) _canvases.push_back(canvas);
}

std::vector<CanvasItem> CanvasStack::Collect(bool isForDrawing) const {
  std::vector<CanvasItem> items;
  for (const Ref<Canvas>& canvas : _canvases) {
    if (!canvas || !canvas->IsLive()) continue;
    const SceneObject* parent = canvas->Object().Parent();
    // A nested canvas is reached through the one around it, and would otherwise be collected
    // twice.
    if (parent && parent->FindInParents<Canvas>()) continue;
    const CanvasItem outside{.frame = RectTransform::FrameOf(parent),
                             .clip = {Vec2(0), Use<Screen>().Size()}};
    Visit(canvas->Object(), outside, false, isForDrawing, items);
  }
  // Being stable, the sort keeps parents before their children within one order, and puts the
  // canvas that was listed first at the back.
  std::ranges::stable_sort(items, {}, &CanvasItem::order);
  return items;
}

}  // namespace engine
