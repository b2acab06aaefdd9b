#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "tools/autoplay/game_run.h"
#include "tools/playtest/soak/dice.h"

namespace playtest {
using namespace game;

/// Pesters the game between any two frames: with taps, double taps, drags, keys, pauses, slow frames, resizes
/// and failing providers.
class Monkey {
 public:
  /// Until it is set, the store declines its purchases, which would end the ad breaks for good.
  bool hasCredit = false;

  Monkey(autoplay::GameRun& run, Dice& dice) : _run(run), _dice(dice) {}

  /// Call it after every frame.
  void Act();
  /// Each time in another mood, from frantic to sly.
  void Wake();
  /// Stops it, lifts its fingers, resumes the game and mends the providers.
  void Calm();
  int ActionCount() const { return _actionCount; }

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
  void Hitch();
  void Resize();
  void SetFaults();

  autoplay::GameRun& _run;
  Dice& _dice;
  /// What is to happen, by frame.
  std::multimap<std::uint64_t, std::function<void()>> _agenda;
  std::uint64_t _frame = 0;
  int _nextFinger = 0;
  int _actionCount = 0;
  /// 0 while it is calm.
  int _framesPerAction = 0;
};

}  // namespace playtest
