/*
 * Scrolls the content along one axis by way of a single offset, 0 at its start and Range() at its
 * end, which is stored nowhere but in the content's anchored position. A drag moves the offset and
 * measures a speed; letting go hands the view to the PointerRouter, and Glide carries that speed
 * on and pulls any overshoot back. One finger at a time owns the view, and while it does, the
 * wheel and gliding do nothing.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

/// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kBrakePastEnd = 30;
constexpr float kSpring = 14;
/// In canvas units per second.
constexpr float kRestSpeed = 15;
constexpr float kRacingSpeed = 250;
constexpr float kTopSpeed = 4000;
/// The share of a finger's way that the content follows past its end.
constexpr float kStretch = 0.35f;
/// A finger that has rested this long lets go without a fling.
constexpr double kRestSeconds = 0.08;
constexpr float kUnitsPerNotch = 80;

}  // namespace

Vec2 ScrollView::ViewportSize() const { return RectTransform::FrameOf(&Object()).rect.Size(); }

float ScrollView::NormalizedPosition() const {
  const float range = Range();
  // Content that fits into the viewport has no range and counts as being at its start, which
  // avoids a division by zero.
  const float travelled = range > 0 ? Offset() / range : 0;
  return isHorizontal ? travelled : 1 - travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
  StopMovement();
  SetOffset((isHorizontal ? position : 1 - position) * Range());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (_finger) return;
  _finger = event.fingerId;
  // Undoes the damping of OnDrag, so that content caught past its end does not jump: an offset of
  // -35 becomes -100 here, and OnDrag damps it back to -35. Subtracting the delta gives the
  // finger's place before this move.
  _grip = Offset() + Overshoot(Offset()) * (1 / kStretch - 1) - OffsetOf(event.position - event.delta);
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float pulled = _grip + OffsetOf(event.position);
  if (_finger != event.fingerId || !std::isfinite(pulled)) return;
  const float offset = pulled - Overshoot(pulled) * (1 - kStretch);
  // Measured before SetOffset, because Offset() reads the content's present place.
  const float speed = (offset - Offset()) / std::max(Time::RealDelta(), 0.001f);
  _velocity = Lerp(_velocity, std::clamp(speed, -kTopSpeed, kTopSpeed), 0.5f);
  _movedAt = Time::RealNow();
  SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_finger != event.fingerId) return;
  _finger.reset();
  // After a rest the speed is dropped, but gliding still starts, so that content pulled past an
  // end springs back.
  if (Time::RealNow() - _movedAt > kRestSeconds) StopMovement();
  Use<PointerRouter>().StartGliding(*this);
}

void ScrollView::OnWheel(float notches) {
  if (_finger) return;
  StopMovement();
  // The wheel cannot overshoot: two notches from an offset of 100 would reach -60 and stop at 0.
  SetOffset(std::clamp(Offset() - notches * kUnitsPerNotch, 0.0f, Range()));
}

void ScrollView::OnDisable() {
  _finger.reset();
  StopMovement();
  // Puts overshooting content back on its end at once, since a disabled view does not glide.
  if (content) SetOffset(Offset() - Overshoot(Offset()));
}

bool ScrollView::Glide(float dt) {
  if (!IsLive() || !content || _finger) return false;
  const float offset = Offset() + _velocity * dt;
  const float overshoot = Overshoot(offset);
  _velocity *= std::exp(-dt * (overshoot == 0 ? kFriction : kBrakePastEnd));
  if (std::abs(_velocity) < kRestSpeed) StopMovement();
  // Exponential decay gives the same pull at any frame rate: with a dt of 0.05, an overshoot of 20
  // shrinks to about 10. Decay alone would not reach zero, so the last half unit is cut off and
  // the glide can end.
  const float left = std::abs(overshoot) < 0.5f ? 0 : overshoot * std::exp(-dt * kSpring);
  SetOffset(offset - overshoot + left);
  return IsMoving() || left != 0;
}

bool ScrollView::Catch() { return std::abs(std::exchange(_velocity, 0.0f)) > kRacingSpeed; }

float ScrollView::Offset() const {
  const Vec2 position = content->AnchoredPosition();
  return isHorizontal ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset) {
  const Vec2 position = content->AnchoredPosition();
  content->SetAnchoredPosition(isHorizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

float ScrollView::Range() const {
  const Vec2 hidden = content->Size() - ViewportSize();
  return std::max(isHorizontal ? hidden.x : hidden.y, 0.0f);
}

float ScrollView::Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, Range()); }

float ScrollView::OffsetOf(Vec2 screenPoint) const {
  // Measured in the viewport's frame, which stays put while the content moves under the finger.
  const Vec2 local = RectTransform::FrameOf(&Object()).ToLocal(screenPoint);
  return isHorizontal ? -local.x : local.y;
}

}  // namespace engine
