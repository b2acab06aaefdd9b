#include "content/screens/hud_fader.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/hud/info_panel.h"

namespace content {
namespace {

constexpr float kFadeSeconds = 0.18f;

}  // namespace

void HudFader::OnValidate() {
  const Ref<InGamePanel> hud = Object().FindInChildren<InGamePanel>();
  const Ref<InfoPanel> bar = Object().FindInChildren<InfoPanel>();
  for (const SceneObject* screen : {&hud->Object(), &bar->Object()}) {
    for (SceneObject* part : screen->Children()) {
      if (part->FindInChildren<Button>(Include::Inactive) && !hud->btnLeaderBoard->Object().IsWithin(*part))
        _buttons.push_back(part->GetOrAdd<CanvasGroup>());
    }
  }
}

void HudFader::YieldTo(UIPanel& panel) {
  _panels.push_back(panel);
  panel.OnInAnimationsStart.Connect(this, &HudFader::Refresh);
  panel.OnOutAnimationsStart.Connect(this, &HudFader::Refresh);
}

void HudFader::Refresh() {
  const float alpha = std::ranges::any_of(_panels, &UIPanel::IsVisible) ? 0 : 1;
  const auto apply = [this](float value) {
    for (const Ref<CanvasGroup>& button : _buttons) button->alpha = value;
  };
  _fade.Kill();
  _fade = Tweens::Value(this, _buttons.front()->alpha, alpha, kFadeSeconds, apply).SetRealTime();
}

}  // namespace content
