/*
 * Gathers events between frames and turns them into one steady picture for each frame. Touches,
 * key presses and wheel turns are queued, while held keys change at once. BeginFrame drops what
 * the last frame showed as over, then applies as much of the queue as one frame may show.
 */
#include "engine/platform/input.h"

#include <utility>

namespace engine {

const Touch* Input::FindTouch(int fingerId) const {
  const auto touch = std::ranges::find(_touches, fingerId, &Touch::fingerId);
  return touch == _touches.end() ? nullptr : &*touch;
}

void Input::SetKey(Key key, bool isDown) {
  if (key == Key::None) return;
  // A key pressed and let go between two frames still counts as pressed, but a repeat while held
  // does not.
  if (isDown && !IsHeld(key)) _queuedPresses.set(IndexOf(key));
  _held[IndexOf(key)] = isDown;
}

void Input::TurnWheel(float notches, Vec2 position) {
  _queuedWheel += notches;
  _wheelPosition = position;
}

void Input::ReleaseAll() {
  _queued.clear();
  for (const Touch& touch : _touches)
    _queued.push_back({touch.fingerId, touch.position, {}, TouchPhase::Canceled});
  _held.reset();
  _queuedPresses.reset();
}

void Input::BeginFrame() {
  _pressed = std::exchange(_queuedPresses, {});
  _wheel = std::exchange(_queuedWheel, 0);
  std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : _touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};

  for (const Touch& event : std::exchange(_queued, {})) {
    // Once one event waits, later ones of that finger wait behind it to keep their order.
    const bool isFingerHeldUp = std::ranges::count(_queued, event.fingerId, &Touch::fingerId) > 0;
    if (isFingerHeldUp || !Apply(event)) _queued.push_back(event);
  }
}

bool Input::Apply(const Touch& event) {
  const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
  if (touch == _touches.end()) {
    if (event.phase == TouchPhase::Began) _touches.push_back(event);
    return true;
  }
  // A touch that has just begun or ended must be seen as such for this frame first.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  // Moves within a frame add up: 3 and then 4 pixels give 7.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.IsOver() ? event.phase : TouchPhase::Moved;
  return true;
}

}  // namespace engine
