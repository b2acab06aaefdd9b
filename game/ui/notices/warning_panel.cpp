/*
 * Shows a message that fades out and in until its time is up, with the running routine itself as
 * the guard against a second message.
 */
#include "game/ui/notices/warning_panel.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/widgets.h"

namespace game {

void WarningPanel::OnValidate() {
  if (!canvasGroup) canvasGroup = Object().GetOrAdd<CanvasGroup>();
}

void WarningPanel::ShowWarning(std::string message) {
  if (blinkCoroutine.IsRunning()) return;
  warningText->text = std::move(message);
  Show();
  blinkCoroutine = Blink();
}

EnabledRoutine WarningPanel::Blink() {
  for (float elapsed = 0; elapsed < totalBlinkTime; elapsed += Time::Delta()) {
    // A triangle wave: with fades of 0.2 seconds, alpha is 1 at the start, 0 at 0.2 and 1 again at
    // 0.4.
    canvasGroup->alpha = std::abs(1 - std::fmod(elapsed / blinkDuration, 2.0f));
    co_await NextFrame();
  }
  canvasGroup->alpha = 1;
  Hide();
}

}  // namespace game
