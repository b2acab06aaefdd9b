#include "engine/async/tween_scheduler.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// Frame times are rounded, and a tween of thirty frames must not take a thirty-first for that.
constexpr double kTimeTolerance = 1e-5;
constexpr double kBeforeTheStart = -1;

/// An exception ends the tween, which would otherwise throw again in every frame.
void SeekGuarded(TweenState& tween, double time) {
  try {
    tween.Seek(time);
  } catch (const std::exception& error) {
    tween.End();
    Log::Fault("a tween", error);
  }
}

}  // namespace

void TweenState::Seek(double time) {
  if (!IsWanted()) return;
  if (time < delay - kTimeTolerance) return Rewind();
  const bool isAtEnd = loops != Tween::kForever && time >= TotalDuration() - kTimeTolerance;
  if (isAtEnd && _isAtEnd) return;
  if (!std::exchange(_isStarted, true) && onStart) onStart();

  const double played = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  EnterLoop(isAtEnd ? loops - 1 : std::floor(played));
  Show(isAtEnd || duration == 0 ? 1 : static_cast<float>(played - _loop));
  _isAtEnd = isAtEnd;

  if (!isAtEnd || !IsWanted()) return;
  if (!isPart) End();
  if (onComplete) onComplete();
}

void TweenState::Complete() {
  if (std::exchange(_isCompleting, true)) return;
  if (loops != Tween::kForever) SeekGuarded(*this, TotalDuration());
  End();
}

void TweenState::End() {
  isOver = true;
  for (const Part& part : parts) part.tween->End();
}

void TweenState::Rewind() {
  if (!std::exchange(_isStarted, false)) return;
  _isAtEnd = false;
  _loop = 0;
  if (apply) apply(0);
  SeekParts(kBeforeTheStart);
}

void TweenState::EnterLoop(double loop) {
  // A sequence plays a loop out before the next, so that none of its calls is skipped.
  if (loop > _loop && !parts.empty()) {
    Show(1);
    if (loopType == LoopType::Restart) SeekParts(kBeforeTheStart);
  }
  _loop = loop;
}

void TweenState::Show(float share) {
  if (!IsWanted()) return;
  const bool isBackwards = loopType == LoopType::Yoyo && std::fmod(_loop, 2) == 1;
  const float t = isBackwards ? 1 - share : share;
  const float progress = curve.IsEmpty() ? Eased(ease, t) : curve.Evaluate(t);
  if (apply) apply(progress);
  SeekParts(progress * duration);
}

void TweenState::SeekParts(double position) {
  const bool isBackwards = position < std::exchange(_position, position);
  const std::size_t count = parts.size();
  for (std::size_t i = 0; i < count && IsWanted(); ++i) {
    const Part part = parts[isBackwards ? count - 1 - i : i];
    SeekGuarded(*part.tween, position - part.start);
  }
}

TweenScheduler::TweenScheduler() {
  Use<FramePhases>().Add(Phase::Tweens, [this] { Advance(); });
}

Tween TweenScheduler::Add(const Tracked* owner, float seconds, std::function<void(float)> apply) {
  auto state = std::make_shared<TweenState>();
  state->owner = owner->Life();
  state->duration = seconds > 0 ? seconds : 0;
  state->apply = std::move(apply);
  return Tween(_tweens.emplace_back(std::move(state)));
}

void TweenScheduler::Advance() {
  // By index and to the present count: callbacks add tweens, which wait for the next frame.
  for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (!tween.IsWanted()) {
      tween.End();
    } else if (!tween.isPart && !tween.isPaused) {
      tween.elapsed += tween.isRealTime ? Time::RealDelta() : Time::Delta();
      SeekGuarded(tween, tween.elapsed);
    }
  }
  std::erase_if(_tweens, [](const auto& tween) { return tween->isOver; });
}

}  // namespace engine
