#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/platform/input.h"
#include "engine/ui/pointer.h"

namespace engine {

class Component;
class Joystick;
class ScrollView;

/// Hands each frame's fingers, keys and wheel to the controls on the canvases, also while the game is paused.
class PointerRouter {
 public:
  PointerRouter();

  void AddJoystick(Joystick& joystick);
  const std::vector<Ref<Joystick>>& Joysticks() const { return _joysticks; }
  /// Moves the view every frame until it has come to rest.
  void StartGliding(ScrollView& view);

 private:
  struct Finger {
    int id;
    Vec2 pressPosition;
    Ref<IPointerHandler> pressed;
    Ref<IDragHandler> dragged;
    bool isDragging = false;

    PointerEvent EventOf(const Touch& touch) const {
      return {id, touch.position, touch.delta, pressPosition};
    }
  };

  void Update();
  void Route(const Touch& touch);
  void Press(const Touch& touch);
  static void Move(Finger& finger, const PointerEvent& event);
  static void Lift(const Finger& finger, const PointerEvent& event, bool isCanceled);
  static void PressButtonOf(Key key);
  static void TurnWheel(const Input& input);

  std::vector<Finger> _fingers;
  std::vector<Ref<Joystick>> _joysticks;
  std::vector<Ref<ScrollView>> _gliding;
};

}  // namespace engine
