/*
 * Splits each frame's length into real and game time, then hands out the game time in fixed steps.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace engine {

void Clock::Advance(float seconds, bool isPaused) {
  _realNow += seconds;
  _realDelta = std::min(seconds, Time::kLongestFrame);
  _delta = isPaused ? 0 : _realDelta * _scale;
  _now += _delta;
  if (!isPaused) ++_frame;
}

bool Clock::TakeFixedStep() {
  // Time short of a whole step waits for later frames: 0.05 s of game time gives two steps and
  // leaves 0.01.
  if (_fixedNow + Time::kFixedDelta > _now) return false;
  _fixedNow += Time::kFixedDelta;
  return true;
}

double Time::WallNow() {
  constexpr double kNoonOnFirstOfJune2026 = 1'780'315'200;
  const Clock& clock = Use<Clock>();
  return clock._wallClock ? clock._wallClock() : kNoonOnFirstOfJune2026 + clock._realNow;
}

}  // namespace engine
