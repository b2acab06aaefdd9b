#pragma once

#include <memory>
#include <vector>

#include "engine/async/tween.h"

namespace engine {

/// What a tween's handles, its sequence and the scheduler share. Times are seconds.
struct TweenState {
  struct Part {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsWanted() const { return !isOver && owner.IsAlive(); }
  /// With its delay and all its loops.
  double TotalDuration() const { return delay + duration * loops; }

  /// Shows it as it is that long after it was made. Only a sequence takes its parts back in time.
  void Seek(double time);
  void Complete();
  void End();

  Lifeline owner;
  double duration = 0;
  std::function<void(float)> apply;
  Ease ease = kDefaultEase;
  Curve curve;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::string id;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  bool isRealTime = false;

  std::vector<Part> parts;
  double lastAppendStart = 0;
  bool isPart = false;

  double elapsed = 0;
  bool isPaused = false;
  bool isOver = false;

 private:
  void Rewind();
  void EnterLoop(double loop);
  /// `share` is how much of the current loop lies behind.
  void Show(float share);
  void SeekParts(double position);

  double _loop = 0;
  double _position = 0;
  bool _isStarted = false;
  bool _isAtEnd = false;
  bool _isCompleting = false;
};

/// Keeps the tweens and advances them, in the order in which they were made.
class TweenScheduler {
 public:
  using States = std::vector<std::shared_ptr<TweenState>>;

  TweenScheduler();

  Tween Add(const Tracked* owner, float seconds, std::function<void(float)> apply);
  /// Those that have ended stay in it until the end of the tween phase.
  const States& All() const { return _tweens; }

 private:
  void Advance();

  States _tweens;
};

}  // namespace engine
