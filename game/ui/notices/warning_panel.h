#pragma once

#include <string>

#include "engine/async/routine.h"
#include "framework/ui/base_ui.h"
#include "game/fwd.h"

namespace game {

/// The blinking banner that tells of a thief in the house.
class WarningPanel : public BaseUI {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Text> warningText;
  /// Seconds for one fade, in or out, and for all of them.
  float blinkDuration = 0.2f;
  float totalBlinkTime = 2;

  /// Ignored while another warning blinks.
  void ShowWarning(std::string message);

 private:
  void OnValidate() override;
  EnabledRoutine Blink();

  Routine blinkCoroutine;
};

}  // namespace game
