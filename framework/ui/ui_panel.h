#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "framework/ui/ui_element.h"

namespace framework {

class UIBackground;

/// A whole screen: an element that borrows a dimming background from its manager while it is visible.
class UIPanel : public UIElement {
 public:
  bool useBackground = true;
  /// Tints the background with `backgroundColor`.
  bool newColorBackground = false;
  Color backgroundColor = kBlack;
  bool startHidden = false;
  /// Starts hidden and then shows itself.
  bool animateAtStart = false;

  void Show(bool instantAction) override;
  void Hide(bool instantAction, bool shouldDisable) override;
  using UIElement::Hide;

  /// The background that it holds, or null.
  UIBackground* Background() const { return _bg.Get(); }

 protected:
  void SetupElement() override;
  void OnValidate() override;

 private:
  void TakeBackground(bool instantAction);
  void ReleaseBackground(bool instantAction);
  bool RequireManager() const;
  Routine ShowAfterStartDelay();

  Ref<UIBackground> _bg;
};

struct PanelOptions {
  /// Higher is in front. The background takes the order below, so leave a gap between panels.
  int sortingOrder = 0;
  /// Names from assets/presets: "Pop", "Fade", "SlideLeft", "SlideRight", "SlideTop", "SlideBottom", "Toast".
  /// A slide is named for the side that it comes from or goes to.
  std::string_view inPreset = "Pop";
  /// Empty takes the name of the in preset.
  std::string_view outPreset;
  bool useBackground = true;
  bool startHidden = true;
};

/// Makes an object below a canvas a panel, while its tree is being built. An unknown preset throws.
UIPanel& MakePanel(SceneObject& object, const PanelOptions& options = {});

}  // namespace framework
