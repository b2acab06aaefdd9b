/*
 * Passes a screen's calls on to its panel, and the panel's animation signals to the screen's
 * virtual hooks.
 */
#include "framework/ui/base_ui.h"

#include "engine/scene/scene_object.h"

namespace framework {

void BaseUI::Show() { UiElement().Show(false); }

void BaseUI::Hide() { UiElement().HideUiElement(); }

bool BaseUI::IsVisible() const { return UiElement().IsVisible(); }

// Looks the panel up on the object as long as Bind has not stored one.
UIPanel& BaseUI::UiElement() const { return _uiPanel ? *_uiPanel : Object().Get<UIPanel>(); }

void BaseUI::OnValidate() {
  if (UIPanel* panel = Object().Find<UIPanel>()) Bind(*panel);
}

void BaseUI::Bind(UIPanel& panel) {
  // A second call must not connect the hooks twice.
  if (_uiPanel) return;
  _uiPanel = panel;
  panel.OnInAnimationsStart.Connect(this, &BaseUI::OnInAnimationStart);
  panel.OnInAnimationsFinish.Connect(this, &BaseUI::OnInAnimationFinish);
  panel.OnOutAnimationsStart.Connect(this, &BaseUI::OnOutAnimationStart);
  panel.OnOutAnimationsFinish.Connect(this, &BaseUI::OnOutAnimationFinish);
}

}  // namespace framework
