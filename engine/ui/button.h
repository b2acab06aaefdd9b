#pragma once

#include "engine/core/signal.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "engine/text/text_block.h"
#include "engine/ui/pointer.h"

namespace engine {

class Painter;

/// Makes the graphics on and below its object tappable. While it is disabled, taps on it do nothing.
class Button : public Component, public IPointerHandler {
 public:
  Signal<> onClick;
  /// Presses it too, but only while a finger could. Of several buttons with one key, the topmost gets it.
  Key key = Key::None;
  bool showsKeyHint = true;
  /// Whether it shrinks a little under the finger.
  bool dips = true;

  bool IsPressed() const { return _fingers > 0; }
  /// What a tap or the key does.
  void Click();

  /// The scale at which it is drawn now.
  float DipScale() const;
  void PaintKeyHint(Painter& painter, const Rect& rect);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  int _fingers = 0;
  double _releasedAt = -1;
  TextBlock _hint;
};

}  // namespace engine
