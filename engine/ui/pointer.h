#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class SceneObject;

/// One finger, in pixels from the bottom left.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
};

// A finger that lands on a graphic goes to the nearest component, on that object or above it, that implements
// the interface. That component keeps the finger until it lifts; while it is disabled it swallows new ones.

class IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Follows every down: when the finger lifts or is cancelled, or a scroll view around takes it over. It
  /// also reaches a component that has been switched off meanwhile.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After the up, when the finger lifted over the same handler.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~IPointerHandler() = default;
};

class IDragHandler {
 public:
  /// Once the finger has moved a little; at its first move when this component also got the down.
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  /// Notches of the mouse wheel, positive away from the user.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~IDragHandler() = default;
};

/// The object of the topmost graphic that would stop a finger at this pixel, or null.
SceneObject* HitTest(Vec2 screenPoint);

/// A pixel at which a finger reaches the object: its centre if that will do. Nothing when it is hidden, takes
/// no input, is covered, or is scrolled or moved out of view.
std::optional<Vec2> ReachablePoint(const SceneObject& object);

/// Whether the object is active, on canvases that are on, not faded out, and at least partly in view.
bool IsOnScreen(const SceneObject& object);

}  // namespace engine
