#pragma once

#include <functional>

#include "content/prelude.h"
#include "engine/scene/component.h"

namespace content {

/// Shows how a control works until the player has used it for a moment, then fades its `CanvasGroup` away.
class ControlHint final : public Component {
 public:
  explicit ControlHint(std::function<bool()> isInUse) : _isInUse(std::move(isInUse)) {}

 private:
  void OnUpdate() override;
  void FadeAway();

  std::function<bool()> _isInUse;
  float _secondsUsed = 0;
};

}  // namespace content
