#pragma once

#include <functional>

#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Works the canvas as a player does, through real touches. It plays frames with the function it is given.
class Fingers {
 public:
  explicit Fingers(std::function<void()> playFrame) : _playFrame(std::move(playFrame)) {}

  void TapAt(Vec2 screenPoint) const;
  /// False, and nothing happens, when no finger can reach the object.
  [[nodiscard]] bool Tap(const SceneObject& object) const;
  /// Lifts the finger at speed, or only after it has rested for `restFrames`.
  void Drag(Vec2 from, Vec2 to, int restFrames = 0) const;
  /// Drags the scroll view around the object until the object can be reached, and says whether it can.
  [[nodiscard]] bool ScrollTo(const SceneObject& object) const;
  void Press(Key key) const;

 private:
  std::function<void()> _playFrame;
};

}  // namespace engine
