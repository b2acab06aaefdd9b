/*
 * Turns one finger's drag on the right half of the screen into a per-frame distance. A press
 * claims the finger, updates measure its movement since the last one, and release or disabling
 * clears the claim.
 */
#include "game/characters/camera/touch_field.h"

#include "engine/core/systems.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace game {

float MiddleOfScreen() { return static_cast<float>(Use<Screen>().width / 2); }

void TouchField::OnPointerDown(const PointerEvent& event) {
  if (event.position.x < MiddleOfScreen()) return;
  Pressed = true;
  fingerId = event.fingerId;
  PointerOld = event.position;
}

void TouchField::OnPointerUp(const PointerEvent& event) {
  // Other fingers may lift without ending the drag.
  if (Pressed && event.fingerId == fingerId) HandlePointerUp();
}

void TouchField::HandlePointerUp() {
  Pressed = false;
  fingerId = -1;
  TouchDist = Vec2(0);
}

void TouchField::OnUpdate() {
  const Touch* touch = Pressed ? Use<Input>().FindTouch(fingerId) : nullptr;
  if (!touch) return;
  TouchDist = (touch->position - std::exchange(PointerOld, touch->position)) * Vec2(1, -1);
}

}  // namespace game
