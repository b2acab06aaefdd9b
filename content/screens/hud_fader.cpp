/*
 * Keeps one opacity for two groups of buttons, and works it out afresh whenever a registered panel
 * starts to open or close.
 */
#include "content/screens/hud_fader.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace content {
namespace {

constexpr float kFadeSeconds = 0.18f;

}  // namespace

void HudFader::OnValidate() {
  for (const char* path : {"InGamePanel/Buttons", "InfoPanel/Buttons"}) {
    _buttons.push_back(Object().Child(path).Get<CanvasGroup>());
  }
}

void HudFader::YieldTo(UIPanel& panel) {
  _panels.push_back(panel);
  panel.OnInAnimationsStart.Connect(this, &HudFader::Refresh);
  panel.OnOutAnimationsStart.Connect(this, &HudFader::Refresh);
}

void HudFader::Refresh() {
  // Looks at all the panels, so closing one of two open ones keeps the buttons hidden.
  const float alpha = std::ranges::any_of(_panels, &UIPanel::IsVisible) ? 0 : 1;
  const auto apply = [this](float value) {
    for (const Ref<CanvasGroup>& button : _buttons) button->alpha = value;
  };
  // Ends a running fade, and the next starts from the current opacity without a jump.
  _fade.Kill();
  _fade = Tweens::Value(this, _buttons.front()->alpha, alpha, kFadeSeconds, apply).SetRealTime();
}

}  // namespace content
