/*
 * Runs once in each input phase and passes touches, keys and the wheel to the components under
 * them. Press picks a finger's handlers once and stores them; Move and Lift use these instead of
 * searching again, so a finger stays with what it landed on. Joysticks and gliding scroll views
 * follow after the input, and views that have come to rest or are gone leave the list.
 */
#include "engine/ui/pointer_router.h"

#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// How far a finger may slip, in canvas units, and still tap.
constexpr float kDragThreshold = 12;

// The handler interfaces do not derive from Component, so the cast goes across to the object's
// other base. IsLive uses the result unchecked: whatever implements a handler must also be a
// Component.
template <class Handler>
const Component* ComponentOf(const Handler* handler) {
  return dynamic_cast<const Component*>(handler);
}

template <class Handler>
bool IsLive(const Handler* handler) {
  return handler && ComponentOf(handler)->IsLive();
}

/// The handler that a finger on `hit` goes to; null when there is none or it is disabled.
template <class Handler>
Handler* HandlerOver(const SceneObject* hit) {
  // The search ends at the nearest handler even if it is disabled, so the finger does not fall
  // through to one further up.
  Handler* handler = hit ? hit->FindInParents<Handler>() : nullptr;
  return IsLive(handler) ? handler : nullptr;
}

}  // namespace

PointerRouter::PointerRouter() {
  Use<FramePhases>().Add(Phase::Input, [this] { Update(); });
}

void PointerRouter::AddJoystick(Joystick& joystick) {
  std::erase_if(_joysticks, [&](const Ref<Joystick>& known) { return !known || known == &joystick; });
  _joysticks.push_back(joystick);
}

void PointerRouter::StartGliding(ScrollView& view) {
  std::erase(_gliding, &view);
  _gliding.push_back(view);
}

void PointerRouter::Update() {
  const Input& input = Use<Input>();
  for (const Touch& touch : input.Touches()) Guarded("a touch on the canvas", [&] { Route(touch); });
  for (const Key key : enumValues<Key>) {
    if (input.WasPressed(key)) Guarded("a button's key", [&] { PressButtonOf(key); });
  }
  if (input.Wheel() != 0) Guarded("the wheel", [&] { TurnWheel(input); });

  for (const Ref<Joystick>& joystick : _joysticks) {
    if (joystick && joystick->IsLive()) joystick->FollowKeys();
  }
  // The cap keeps a long stall from throwing a gliding list far ahead in one step.
  const float dt = std::min(Time::RealDelta(), Time::kLongestFrame);
  std::erase_if(_gliding, [&](const Ref<ScrollView>& view) { return !view || !view->Glide(dt); });
}

void PointerRouter::Route(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return Press(touch);
  const auto finger = std::ranges::find(_fingers, touch.fingerId, &Finger::id);
  if (finger == _fingers.end()) return;
  const PointerEvent event = finger->EventOf(touch);
  if (touch.delta != Vec2(0)) Move(*finger, event);
  if (!touch.IsOver()) return;
  // The finger is copied and removed first, so the list no longer holds it while the handlers run.
  const Finger lifted = *finger;
  _fingers.erase(finger);
  Lift(lifted, event, touch.phase == TouchPhase::Canceled);
}

void PointerRouter::Press(const Touch& touch) {
  std::erase_if(_fingers, [&](const Finger& finger) { return finger.id == touch.fingerId; });
  const SceneObject* hit = HitTest(touch.position);
  Finger& finger = _fingers.emplace_back(Finger{
      touch.fingerId, touch.position, HandlerOver<IPointerHandler>(hit), HandlerOver<IDragHandler>(hit)});

  // A finger that catches a racing list does not mean the row that happens to be under it.
  if (auto* view = dynamic_cast<ScrollView*>(finger.dragged.Get()); view && view->Catch())
    finger.pressed = nullptr;
  if (finger.pressed) finger.pressed->OnPointerDown(finger.EventOf(touch));
}

void PointerRouter::Move(Finger& finger, const PointerEvent& event) {
  if (!IsLive(finger.dragged.Get())) return;
  if (!finger.isDragging) {
    // Compared as components, because pointers to the two interfaces cannot be compared directly.
    // Where they differ, the finger must first pass the threshold: at 2 pixels per unit, 12 units
    // are 24 pixels.
    if (ComponentOf(finger.pressed.Get()) != ComponentOf(finger.dragged.Get())) {
      const float threshold = kDragThreshold * UiFrame::OfScreen().PixelsPerUnit();
      if (Distance(event.position, event.pressPosition) < threshold) return;
      // Clearing the press before the call means that Lift later sends neither a second up nor a
      // click.
      if (const auto pressed = std::exchange(finger.pressed, nullptr)) pressed->OnPointerUp(event);
    }
    finger.isDragging = true;
    // The up event may have destroyed the dragged component, so the reference is tested again
    // before each call.
    if (finger.dragged) finger.dragged->OnBeginDrag(event);
  }
  if (finger.dragged) finger.dragged->OnDrag(event);
}

void PointerRouter::Lift(const Finger& finger, const PointerEvent& event, bool isCanceled) {
  if (finger.isDragging && finger.dragged) finger.dragged->OnEndDrag(event);
  if (!finger.pressed) return;
  finger.pressed->OnPointerUp(event);
  // The handler may be gone after its own up event. A click also needs it to be live and under the
  // finger still.
  if (isCanceled || !finger.pressed) return;
  if (finger.pressed == HandlerOver<IPointerHandler>(HitTest(event.position)))
    finger.pressed->OnPointerClick(event);
}

void PointerRouter::PressButtonOf(Key key) {
  const std::vector<CanvasItem> items = Use<CanvasStack>().ItemsToTouch();
  // Goes from the topmost item down and stops at the first match, so one key press clicks at most
  // one button. A button that is fully covered is passed over.
  for (const CanvasItem& item : items | std::views::reverse) {
    auto* button = item.object->Find<Button>();
    if (button && button->key == key && button->IsLive() && ReachablePoint(*item.object))
      return button->Click();
  }
}

void PointerRouter::TurnWheel(const Input& input) {
  if (auto* handler = HandlerOver<IDragHandler>(HitTest(input.WheelPosition())))
    handler->OnWheel(input.Wheel());
}

}  // namespace engine
