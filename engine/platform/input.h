#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

NAMED_ENUM(Key, std::uint8_t, None, W, A, S, D, Up, Left, Down, Right, Space, E, Q, F, H, Escape);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen in this frame, in pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  Vec2 position{0};
  Vec2 delta{0};
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Fingers, keys and the wheel as one frame sees them. The window, a test or the automatic player feeds it
/// between frames.
class Input {
 public:
  /// The mouse is one more finger while a button is down.
  static constexpr int kMouseFinger = 1000;

  std::span<const Touch> Touches() const { return _touches; }
  const Touch* FindTouch(int fingerId) const;
  bool IsHeld(Key key) const { return _held[IndexOf(key)]; }
  bool WasPressed(Key key) const { return _pressed[IndexOf(key)]; }
  /// Notches turned in this frame, positive away from the user, and where the pointer was.
  float Wheel() const { return _wheel; }
  Vec2 WheelPosition() const { return _wheelPosition; }

  void PressFinger(int fingerId, Vec2 position) {
    _queued.push_back({fingerId, position, {}, TouchPhase::Began});
  }
  void MoveFinger(int fingerId, Vec2 position) {
    _queued.push_back({fingerId, position, {}, TouchPhase::Moved});
  }
  void LiftFinger(int fingerId, Vec2 position) {
    _queued.push_back({fingerId, position, {}, TouchPhase::Ended});
  }
  void SetKey(Key key, bool isDown);
  void TurnWheel(float notches, Vec2 position);
  /// Cancels every touch and lets go of every key, as when the window loses the focus.
  void ReleaseAll();

  /// Takes in what was fed since the last frame. A touch shows for at least one frame as begun and for one as
  /// over, however short it was.
  void BeginFrame();

 private:
  using Keys = std::bitset<enumCount<Key>>;

  /// False when the event has to wait for the next frame.
  bool Apply(const Touch& event);

  std::vector<Touch> _touches;
  std::vector<Touch> _queued;
  Keys _held;
  Keys _pressed;
  Keys _queuedPresses;
  float _wheel = 0;
  float _queuedWheel = 0;
  Vec2 _wheelPosition{0};
};

}  // namespace engine
