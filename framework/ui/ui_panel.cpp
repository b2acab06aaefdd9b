/*
 * Ties a borrowed background to the panel's visibility. Show takes one and Hide gives it back, and
 * both read IsVisible before they call the base class, which changes it. Setup decides whether the
 * panel begins on screen, hidden, or hidden with a show to follow.
 */
#include "framework/ui/ui_panel.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_background.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_presets.h"

namespace framework {

void UIPanel::OnValidate() {
  UIElement::OnValidate();
  for (const Ref<BaseUI>& screen : Object().FindAll<BaseUI>()) screen->Bind(*this);
}

void UIPanel::SetupElement() {
  UIElement::SetupElement();
  // IsVisible begins as true, so a later Show would not fetch a background for a panel that starts
  // on screen.
  if (!animateAtStart && !startHidden) return TakeBackground(true);

  // Hide calls EnsureSetUp again from within the setup, so the base must count the element as set
  // up before SetupElement runs, or this would recurse.
  Hide(true);
  // A hide that deactivates lingers for a moment, in which the panel must neither show nor take a tap.
  if (!IsVisible()) ToggleCanvasAndGraphicRaycaster(dontDisableCanvasWhenHidden);
  if (animateAtStart) ShowAfterStartDelay();
}

Routine UIPanel::ShowAfterStartDelay() {
  co_await RealSeconds(inAnimations.StartDelay());
  ShowUiElement();
}

void UIPanel::Show(bool instantAction) {
  EnsureSetUp();
  if (!IsVisible()) TakeBackground(instantAction);
  UIElement::Show(instantAction);
}

void UIPanel::Hide(bool instantAction, bool shouldDisable) {
  EnsureSetUp();
  if (IsVisible()) ReleaseBackground(instantAction);
  UIElement::Hide(instantAction, shouldDisable);
}

void UIPanel::TakeBackground(bool instantAction) {
  // The manager is asked for last, so a panel that needs no background logs no error about a
  // missing one.
  if (!useBackground || _bg || !RequireManager()) return;
  _bg = UIManager->GetBackgroundPanel();
  if (!_bg) return;

  // One order below the panel's own canvas: a panel at 10 puts its background at 9.
  const int order = Object().GetOrAdd<Canvas>().SortingOrder() - 1;
  if (newColorBackground) {
    _bg->SetInfo(order, backgroundColor);
  } else {
    _bg->SetInfo(order);
  }
  _bg->uiElement->ShowUiElement(instantAction);
}

void UIPanel::ReleaseBackground(bool instantAction) {
  if (!useBackground || !_bg || !RequireManager()) return;
  UIManager->HideBackgroundPanel(*_bg, instantAction);
  // Forgetting it keeps a second hide from returning the same background twice, and lets the next
  // show take a new one.
  _bg = nullptr;
}

bool UIPanel::RequireManager() const {
  if (!UIManager) Log::Error("Cannot find UiManager");
  return static_cast<bool>(UIManager);
}

UIPanel& MakePanel(SceneObject& object, const PanelOptions& options) {
  object.GetOrAdd<Canvas>().SetSortingOrder(options.sortingOrder);
  UIPanel& panel = object.Add<UIPanel>();
  // The presets are copied into the panel, so changing its animations leaves the shared ones
  // alone.
  panel.inAnimations = UIPresets::Get(AnimationType::In, options.inPreset);
  panel.outAnimations =
      UIPresets::Get(AnimationType::Out, options.outPreset.empty() ? options.inPreset : options.outPreset);
  panel.useBackground = options.useBackground;
  panel.startHidden = options.startHidden;
  return panel;
}

}  // namespace framework
