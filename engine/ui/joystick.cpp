/*
 * Turns a finger or held keys into the axes of a stick. The first finger to press owns the stick
 * until it lifts or the stick is reset; other fingers are ignored, and keys count only while no
 * finger holds it. Changes go through Deflect, which keeps the axes and the knob in step. Enabling
 * adds the stick to the router's list, which Find searches by name.
 */
#include "engine/ui/joystick.h"

#include "engine/core/systems.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

/// A thumb that rests this near the middle does not steer.
constexpr float kDeadZone = 0.08f;

Vec2 KeyDirection(const Input& input) {
  const auto held = [&](Key letter, Key arrow) {
    return input.IsHeld(letter) || input.IsHeld(arrow) ? 1 : 0;
  };
  // Opposite keys cancel out, and W with D gives (0.71, 0.71), no longer than one key alone.
  return Normalized(Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left),
                         held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

}  // namespace

Joystick* Joystick::Find(std::string_view name) {
  for (const Ref<Joystick>& joystick : Use<PointerRouter>().Joysticks()) {
    if (joystick && joystick->IsLive() && joystick->name == name) return joystick.Get();
  }
  return nullptr;
}

Vec2 Joystick::AxesOf(std::string_view name) {
  const Joystick* joystick = Find(name);
  return joystick ? joystick->Axes() : Vec2(0);
}

void Joystick::Reset() {
  _finger.reset();
  Deflect(Vec2(0));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (!_finger) _finger = event.fingerId;
  OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
  if (_finger == event.fingerId) Reset();
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (_finger != event.fingerId) return;
  const UiFrame frame = RectTransform::FrameOf(&Object());
  const Vec2 pull = (frame.ToLocal(event.position) - frame.rect.Center()) / radius;
  const float length = Length(pull);
  // With a radius of 70, a pull of 5 is 0.07 and counts as rest, 35 is 0.5, and 140 is 2, which is
  // cut to 1. The finite check covers a radius of zero.
  Deflect(length > kDeadZone && std::isfinite(length) ? pull / std::max(length, 1.0f) : Vec2(0));
}

void Joystick::OnEnable() { Use<PointerRouter>().AddJoystick(*this); }

void Joystick::FollowKeys() {
  if (_finger) return;
  const Vec2 direction = KeyDirection(Use<Input>());
  // Also runs with no key held, which is what brings the knob back to the middle.
  Deflect(direction != Vec2(0) && ReachablePoint(Object()) ? direction : Vec2(0));
}

void Joystick::Deflect(Vec2 axes) {
  _axes = axes;
  if (knob) knob->SetAnchoredPosition(axes * radius);
}

}  // namespace engine
