/*
 * Adds up the time a control is in use and, once that reaches the threshold, fades the hint out
 * and destroys it.
 */
#include "content/screens/control_hint.h"

#include "engine/async/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace content {
namespace {

/// Longer than a slip of the hand.
constexpr float kSecondsToLearn = 1;
constexpr float kFadeSeconds = 0.8f;

}  // namespace

void ControlHint::OnUpdate() {
  // Pauses don't reset the sum: two uses of half a second are enough.
  if (_isInUse()) _secondsUsed += Time::Delta();
  if (_secondsUsed >= kSecondsToLearn) FadeAway();
}

void ControlHint::FadeAway() {
  // Stops further updates, so the fade starts once.
  SetEnabled(false);
  auto& group = Object().Get<CanvasGroup>();
  Tweens::Field(&group, group.alpha, 0, kFadeSeconds).OnComplete([&group] { group.Object().Destroy(); });
}

}  // namespace content
