#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/systems.h"

namespace engine {

/// Game, real and wall time, all in seconds. Only the engine advances it; everyone reads it through `Time`.
class Clock {
 public:
  /// Seconds since 1970, UTC.
  using WallClock = std::function<double()>;

  /// Without a wall clock, wall time starts at a fixed date and follows real time.
  explicit Clock(WallClock wallClock) : _wallClock(std::move(wallClock)) {}

  /// Begins a frame that comes `seconds` after the last. While paused only real time goes on.
  void Advance(float seconds, bool isPaused);
  /// Uses up one fixed step of the game time that has passed, if that much is left.
  bool TakeFixedStep();

 private:
  friend class Time;

  WallClock _wallClock;
  double _now = 0;
  double _realNow = 0;
  double _fixedNow = 0;
  float _delta = 0;
  float _realDelta = 0;
  float _scale = 1;
  std::uint64_t _frame = 0;
};

class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  static constexpr float kLongestFrame = 1.0f / 3;

  /// Game time follows the time scale and stands still while the application is paused.
  static double Now() { return Use<Clock>()._now; }
  static float Delta() { return Use<Clock>()._delta; }
  static float Scale() { return Use<Clock>()._scale; }
  static void SetScale(float scale) { Use<Clock>()._scale = scale; }

  /// Real time since the engine started, pauses included.
  static double RealNow() { return Use<Clock>()._realNow; }
  static float RealDelta() { return Use<Clock>()._realDelta; }

  /// Seconds since 1970, UTC.
  static double WallNow();
  /// The number of frames that the game has played.
  static std::uint64_t Frame() { return Use<Clock>()._frame; }
};

}  // namespace engine
