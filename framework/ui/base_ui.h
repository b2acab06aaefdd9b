#pragma once

#include "framework/ui/ui_panel.h"

namespace framework {

/// The base of every screen's class. It works the `UIPanel` on its object, and hears of its animations.
///
/// A subclass may override any hook of `Component` without calling the base.
class BaseUI : public Component {
 public:
  void Show();
  void Hide();
  void CloseUIElement() { Hide(); }
  /// True from the start of a show to the start of a hide.
  bool IsVisible() const;

  /// Throws when the object has no panel.
  UIPanel& UiElement() const;

 protected:
  virtual void OnInAnimationStart() {}
  virtual void OnInAnimationFinish() {}
  virtual void OnOutAnimationStart() {}
  virtual void OnOutAnimationFinish() {}

  void OnValidate() override;

 private:
  friend class UIPanel;

  /// Called from both sides, so that it does not depend on a subclass calling `BaseUI::OnValidate`.
  void Bind(UIPanel& panel);

  Ref<UIPanel> _uiPanel;
};

}  // namespace framework
