#pragma once

#include <vector>

#include "content/prelude.h"
#include "engine/async/tween.h"
#include "framework/ui/ui_panel.h"
#include "game/fwd.h"

namespace content {

/// Fades the HUD's buttons out while a panel is open that would leave them half covered. The gold and the
/// rank stay, since rewards fly to them. It sits on the canvas.
class HudFader : public Component {
 public:
  void YieldTo(UIPanel& panel);

 private:
  void OnValidate() override;
  void Refresh();

  std::vector<Ref<UIPanel>> _panels;
  std::vector<Ref<CanvasGroup>> _buttons;
  Tween _fade;
};

}  // namespace content
