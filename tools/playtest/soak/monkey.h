#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>

#include "tools/autoplay/prelude.h"

namespace playtest {
using namespace game;

/// Pesters the game between any two frames: with taps, double taps, drags, keys, pauses, resizes and failing
/// providers. It has a random sequence of its own.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : _random(seed) {}

  /// Call it after every frame.
  void Act();
  void Wake() { _isAwake = true; }
  /// Stops it, lifts its fingers, resumes the game and mends the providers.
  void Calm();
  int ActionCount() const { return _actionCount; }

  /// In [0, count).
  int Roll(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }

 private:
  void Later(int frames, std::function<void()> call) { _agenda.emplace(_frame + frames, std::move(call)); }
  Vec2 AnyPoint();
  /// Mostly on a button, which may be covered or on its way out.
  Vec2 TemptingPoint();

  void TapAt(Vec2 point, int delayFrames);
  void Tap() { TapAt(TemptingPoint(), 0); }
  void DoubleTap();
  void TapTwoAtOnce();
  void Drag();
  void PressKey();
  void Pause();
  void Resize();
  void SetFaults();

  std::mt19937_64 _random;
  /// What is to happen, by frame.
  std::multimap<std::uint64_t, std::function<void()>> _agenda;
  std::uint64_t _frame = 0;
  int _nextFinger = 0;
  int _actionCount = 0;
  bool _isAwake = false;
};

}  // namespace playtest
