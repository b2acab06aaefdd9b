/*
 * Sorts pointer events into clicks, double clicks and long clicks with timestamps and three
 * routines. Each kind ends in Fire, which locks out new clicks for a while, selects the button,
 * plays the click animation and emits the signal.
 */
#include "framework/ui/ui_button.h"

#include "engine/core/clock.h"

namespace framework {
namespace {

constexpr std::string_view kNormalLoopId = "ButtonNormalLoop";
constexpr float kDeselectDelay = 0.1f;

}  // namespace

void UIButton::OnPointerDown(const PointerEvent&) {
  _wasLongClick = false;
  _longClick.Stop();
  if (Time::RealNow() >= _disabledUntil) _longClick = AwaitLongClick();
}

void UIButton::OnPointerUp(const PointerEvent&) { _longClick.Stop(); }

void UIButton::OnPointerClick(const PointerEvent&) {
  // The release after a long click also arrives as a click, and must not count twice.
  if (_wasLongClick) return;
  const double now = Time::RealNow();
  // Tested before the lockout: with the default times, a second click after 0.15 seconds falls
  // within the 0.4 of lockout but still makes a double click.
  if (now - _firstClickTime <= doubleClickInterval) {
    // Keeps a third quick click from making another double click with the second.
    _firstClickTime = kLongAgo;
    _singleClick.Stop();
    return Fire(OnDoubleClick);
  }
  if (now < _disabledUntil) return;

  _firstClickTime = now;
  if (singleClickMode == SingleClickMode::Instant) return Fire(OnClick);
  _singleClick = AwaitSingleClick();
}

EnabledRoutine UIButton::AwaitLongClick() {
  co_await RealSeconds(longClickInterval);
  _wasLongClick = true;
  Fire(OnLongClick);
}

EnabledRoutine UIButton::AwaitSingleClick() {
  co_await RealSeconds(doubleClickInterval);
  Fire(OnClick);
}

void UIButton::Fire(const Signal<>& event) {
  _disabledUntil = Time::RealNow() + disableButtonInterval;
  _isSelected = true;
  _animator.Snap(Object());
  _animator.Play(Object(), clickAnimation);
  _deselection.Stop();
  if (deselectAfterClick) _deselection = DeselectSoon();
  // Comes last, so listeners find the button already selected.
  event.Emit();
}

EnabledRoutine UIButton::DeselectSoon() {
  co_await RealSeconds(kDeselectDelay);
  _isSelected = false;
  // A punch swings there and back, and is left to finish.
  if (clickAnimation.animationType == AnimationType::Punch) {
    // A punch of 0.3 seconds takes 0.6 there and back; 0.1 has passed, so 0.5 remain.
    co_await RealSeconds(2 * clickAnimation.TotalDuration() - kDeselectDelay);
  }
  Deselect();
}

void UIButton::Deselect() {
  _isSelected = false;
  _animator.Snap(Object());
  _animator.Play(Object(), normalLoop, false, kNormalLoopId);
}

}  // namespace framework
