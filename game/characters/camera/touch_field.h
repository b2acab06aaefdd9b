#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/fwd.h"

namespace game {

/// The pixel column at which the right half of the screen begins.
float MiddleOfScreen();

/// The area behind the HUD on whose right half a finger turns the camera.
class TouchField : public Component, public IPointerHandler {
 public:
  bool Pressed = false;
  /// How far the finger moved in this frame, in pixels to the right and down.
  Vec2 TouchDist{0};

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void HandlePointerUp();

 private:
  void OnUpdate() override;
  void OnDisable() override { HandlePointerUp(); }

  Vec2 PointerOld{0};
  int fingerId = -1;
};

}  // namespace game
