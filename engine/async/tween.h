#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/async/ease.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;
struct TweenState;

/// Each loop starts over, or every second one runs backwards.
NAMED_ENUM(LoopType, std::uint8_t, Restart, Yoyo);

/// A handle on a change over time, made by a function of `Tweens`. The change first shows in the next tween
/// phase, even when it takes no time, so its settings can be chained on. It runs on game time, also while its
/// owner is inactive, and ends silently with its owner. The handle may be copied or dropped; an empty one, or
/// one whose tween has ended, ignores every call.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  Tween SetEase(Ease ease) const;
  /// The curve gives the progress for times in 0..1.
  Tween SetEase(Curve curve) const;
  /// Seconds before the first loop.
  Tween SetDelay(float seconds) const;
  /// How often it plays in all, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// A name for `Tweens::KillById`, which several tweens may share.
  Tween SetId(std::string id) const;
  Tween SetRealTime(bool isRealTime = true) const;
  /// Called when the delay is over.
  Tween OnStart(std::function<void()> call) const;
  /// Called after the last value has been applied.
  Tween OnComplete(std::function<void()> call) const;

  void Pause() const;
  /// Goes on after a pause.
  void Play() const;
  /// Ends it where it stands.
  void Kill() const;
  /// Ends it now with its last value and its completion call. An endless one just ends.
  void Complete() const;

  /// Neither completed nor killed; it may be paused.
  bool IsActive() const;
  bool IsPlaying() const;

 protected:
  explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

 private:
  friend class Sequence;
  friend class TweenScheduler;

  std::weak_ptr<TweenState> _state;
};

/// Tweens and calls that play in order, as one tween. Fill it in the frame in which it is made. A tween that
/// is put in follows the sequence's clock, and must not loop forever.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked* owner);

  /// Plays it after everything so far.
  Sequence Append(const Tween& tween) const;
  /// Plays it alongside what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> call) const;
};

namespace Tweens {

/// Calls `apply` every frame with the eased progress, 0 to 1.
Tween Progress(const Tracked* owner, float seconds, std::function<void(float)> apply);

/// The value at a progress that may overshoot. An int is rounded, and a rotation takes the shortest arc.
template <class T>
T Blend(const T& from, const T& to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}
int Blend(int from, int to, float progress);
Quat Blend(Quat from, Quat to, float progress);

/// Takes a float, int, vector, rotation or colour from one value to another.
template <class T, class Apply>
Tween Value(const Tracked* owner, T from, T to, float seconds, Apply apply) {
  return Progress(owner, seconds, [=](float progress) mutable { apply(Blend(from, to, progress)); });
}

/// Like `Value`, from whatever `read()` gives when the tween starts.
template <class Read, class Apply, class T = std::decay_t<std::invoke_result_t<Read>>>
Tween To(const Tracked* owner, Read read, std::type_identity_t<T> to, float seconds, Apply apply) {
  return Progress(owner, seconds, [=, from = to, isRead = false](float progress) mutable {
    if (!isRead) from = read();
    isRead = true;
    apply(Blend(from, to, progress));
  });
}

/// Changes a field of the owner, from the value that it has when the tween starts.
template <class T>
Tween Field(const Tracked* owner, T& field, std::type_identity_t<T> to, float seconds) {
  const auto read = [&field] { return field; };
  return To(owner, read, to, seconds, [&field](const T& value) { field = value; });
}

/// These are owned by the object, and begin at the pose that it has when they start.
Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Rotate(SceneObject& object, Quat to, float seconds);
Tween LocalRotate(SceneObject& object, Quat to, float seconds);
/// Turns by Euler angles about the object's own axes; they may be a whole turn or more.
Tween LocalTurn(SceneObject& object, Vec3 degrees, float seconds);

/// Waits in real time, unless `SetRealTime(false)` follows.
Tween DelayedCall(const Tracked* owner, float seconds, std::function<void()> call);

void KillById(std::string_view id, bool shouldComplete = false);
void KillOwnedBy(const Tracked* owner, bool shouldComplete = false);
/// How many are active. A sequence counts as one.
std::size_t Count();

}  // namespace Tweens
}  // namespace engine
