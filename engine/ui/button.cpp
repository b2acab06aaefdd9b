/*
 * Handles a button's presses and the dip that shows them. The pointer calls count the fingers on
 * it, a tap ends in `Click`, and the time of the last release drives the scale as it rises back.
 */
#include "engine/ui/button.h"

#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr float kDippedScale = 0.92f;
constexpr float kRiseSeconds = 0.14f;
constexpr TextStyle kHintStyle{.size = 14, .outline = 0};
constexpr float kHintHeight = 24;
constexpr float kHintLetterWidth = 8;

}  // namespace

void Button::Click() {
  if (!IsLive()) return;
  // A click that comes without a finger thus shows the rise as well.
  _releasedAt = Time::RealNow();
  onClick.Emit();
}

float Button::DipScale() const {
  if (!dips) return 1;
  if (IsPressed()) return kDippedScale;
  return Lerp(kDippedScale, 1.0f, static_cast<float>(Time::RealNow() - _releasedAt) / kRiseSeconds);
}

void Button::PaintKeyHint(Painter& painter, const Rect& rect) {
  if (!showsKeyHint || !IsEnabled() || Use<Application>().platform != RuntimePlatform::Desktop) return;
  const std::string_view label = key == Key::Escape ? "Esc" : NameOf(key);
  // The label must not be empty. One letter gives a cap of 24 by 24, and "Esc" a width of 24 + 8 *
  // 2 = 40.
  const Vec2 size(kHintHeight + kHintLetterWidth * (label.size() - 1), kHintHeight);
  // On the bottom edge, where it covers neither an icon nor a word.
  const Vec2 center(rect.Center().x, rect.min.y - 2);
  const Rect cap{center - size * 0.5f, center + size * 0.5f};
  painter.DrawSprite(Sprite::Named("key_cap"), cap, kWhite);
  painter.DrawText(_hint, label, kHintStyle, Padding{.bottom = 3}.Inside(cap), kHintStyle.outlineColor);
}

// A count keeps the button down until the last of several fingers has left.
void Button::OnPointerDown(const PointerEvent&) { ++_fingers; }

void Button::OnPointerUp(const PointerEvent&) {
  --_fingers;
  _releasedAt = Time::RealNow();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace engine
