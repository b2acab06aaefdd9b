/*
 * Builds and controls tweens through weak handles to states that the scheduler runs. Setters look
 * up the state with `Active`, change it and return the handle for chaining; on an ended tween they
 * do nothing. The makers in `Tweens` end in `Progress`, which registers a state with the
 * scheduler, and differ in what they do with the progress. A `Sequence` is itself such a tween,
 * with other states placed at start times within it.
 */
#include "engine/async/tween.h"

#include <optional>
#include <stdexcept>

#include <glm/ext/quaternion_common.hpp>

#include "engine/async/tween_scheduler.h"
#include "engine/core/saturate.h"
#include "engine/core/systems.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Null once the tween has ended.
std::shared_ptr<TweenState> Active(const std::weak_ptr<TweenState>& handle) {
  auto state = handle.lock();
  return state && state->IsWanted() ? state : nullptr;
}

void Place(TweenState& sequence, const std::shared_ptr<TweenState>& part, double start) {
  // An endless part would give the sequence no end, a part of two sequences would follow two
  // clocks, and a sequence inside itself would never resolve.
  if (part->loops == Tween::kForever || part->isPart || part.get() == &sequence) {
    throw std::logic_error("a sequence takes only tweens that end and that are in no sequence yet");
  }
  part->isPart = true;
  sequence.parts.push_back({start, part});
  // The part's length is read once, here. Settings that change it must be made before the part is
  // put in.
  sequence.duration = std::max(sequence.duration, start + part->TotalDuration());
}

template <class Predicate>
void KillWhere(bool shouldComplete, Predicate matches) {
  const TweenScheduler* scheduler = TryUse<TweenScheduler>();
  // Without a scheduler there are no tweens to kill, so this does not insist on one.
  if (!scheduler) return;
  // By index and to the present count: completion calls may add tweens.
  for (std::size_t i = 0, count = scheduler->All().size(); i < count; ++i) {
    // Refers to the state and not to the list's slot, so it stays valid when a completion call
    // makes the list grow.
    TweenState& tween = *scheduler->All()[i];
    if (!matches(tween)) continue;
    if (shouldComplete) tween.Complete();
    tween.End();
  }
}

template <class T>
Tween ChangePose(SceneObject& object, T (Transform::*read)() const, void (Transform::*write)(T), T to,
                 float seconds) {
  // The bare pointer to the object is bound into both calls. Making the object the owner as well
  // ends the tween with it.
  return Tweens::To(&object, std::bind_front(read, &object), to, seconds, std::bind_front(write, &object));
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = Active(_state)) {
    state->ease = ease;
    // `SetEase(Curve)` leaves `ease` as it was, but here the curve has to be emptied so that the
    // formula replaces it.
    state->curve = {};
  }
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (const auto state = Active(_state)) state->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Written this way round so that NaN, like a negative delay, becomes 0.
  if (const auto state = Active(_state)) state->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto state = Active(_state)) {
    // Any negative count means forever, and 0 still plays once.
    state->loops = count < 0 ? kForever : std::max(count, 1);
    state->loopType = type;
  }
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (const auto state = Active(_state)) state->id = std::move(id);
  return *this;
}

Tween Tween::SetRealTime(bool isRealTime) const {
  if (const auto state = Active(_state)) state->isRealTime = isRealTime;
  return *this;
}

Tween Tween::OnStart(std::function<void()> call) const {
  // Replaces an earlier call; they do not add up.
  if (const auto state = Active(_state)) state->onStart = std::move(call);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (const auto state = Active(_state)) state->onComplete = std::move(call);
  return *this;
}

void Tween::Pause() const {
  if (const auto state = Active(_state)) state->isPaused = true;
}

void Tween::Play() const {
  if (const auto state = Active(_state)) state->isPaused = false;
}

void Tween::Kill() const {
  if (const auto state = Active(_state)) state->End();
}

void Tween::Complete() const {
  if (const auto state = Active(_state)) state->Complete();
}

bool Tween::IsActive() const { return Active(_state) != nullptr; }

bool Tween::IsPlaying() const {
  const auto state = Active(_state);
  return state && !state->isPaused;
}

// Begins without length and grows as parts and intervals are added. Under the linear ease its
// progress equals the share of its time.
Sequence::Sequence(const Tracked* owner) : Tween(Tweens::Progress(owner, 0, {}).SetEase(Ease::Linear)) {}

// The empty interval moves `lastAppendStart` to the present end, where `Join` then places the
// tween. Append A of 1 s, join B of 2 s, append C of 1 s: A and B start at 0, C at 2, and the
// whole lasts 3 s.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  const auto state = Active(_state);
  const auto part = Active(tween._state);
  if (state && part) Place(*state, part, state->lastAppendStart);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto state = Active(_state)) {
    // Set before the interval is added, so a `Join` after an interval starts together with it and
    // not behind it.
    state->lastAppendStart = state->duration;
    if (seconds > 0) state->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
  if (const auto state = Active(_state)) {
    // Made here rather than by `Progress`, so it is not registered with the scheduler on its own.
    // The handle passed to `Append` is weak, so this pointer has to keep the state alive until
    // then.
    const auto part = std::make_shared<TweenState>();
    part->owner = state->owner;
    part->onComplete = std::move(call);
    Append(Tween(part));
  }
  return *this;
}

namespace Tweens {

Tween Progress(const Tracked* owner, float seconds, std::function<void(float)> apply) {
  return Use<TweenScheduler>().Add(owner, seconds, std::move(apply));
}

int Blend(int from, int to, float progress) {
  // Worked out in double, where `to - from` cannot overflow as it could in int. An overshoot
  // beyond the range of int is clamped: 0 to 10 at 1.08 gives 10.8, so 11.
  return SaturatingCast(std::round(Blend<double>(from, to, progress)));
}

Quat Blend(Quat from, Quat to, float progress) { return glm::normalize(glm::slerp(from, to, progress)); }

Tween Move(SceneObject& object, Vec3 to, float seconds) {
  return ChangePose(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
  return ChangePose(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
  return ChangePose(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Rotate(SceneObject& object, Quat to, float seconds) {
  return ChangePose(object, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween LocalRotate(SceneObject& object, Quat to, float seconds) {
  return ChangePose(object, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween LocalTurn(SceneObject& object, Vec3 degrees, float seconds) {
  return Progress(&object, seconds, [&object, degrees, from = std::optional<Quat>()](float progress) mutable {
    // Read at the first call and not when the tween is made, so that it begins at the pose left by
    // whatever ran before.
    if (!from) from = object.LocalRotation();
    // Scales the angles instead of blending two rotations: a turn of 360 degrees ends where it
    // began, so a blend would stand still, while this is at 180 degrees halfway. Multiplying on
    // the right turns about the object's own axes.
    object.SetLocalRotation(*from * FromEuler(degrees * progress));
  });
}

Tween DelayedCall(const Tracked* owner, float seconds, std::function<void()> call) {
  // The call takes the completion slot, so a later `OnComplete` on the returned handle replaces
  // it.
  return Progress(owner, seconds, {}).SetRealTime().OnComplete(std::move(call));
}

void KillById(std::string_view id, bool shouldComplete) {
  // An empty id kills nothing, not even tweens that were given an empty one.
  if (!id.empty()) KillWhere(shouldComplete, [id](const TweenState& tween) { return tween.id == id; });
}

void KillOwnedBy(const Tracked* owner, bool shouldComplete) {
  // The owner must not be null, as its lifeline is taken at once.
  KillWhere(shouldComplete, [life = owner->Life()](const TweenState& tween) { return tween.owner == life; });
}

std::size_t Count() {
  // Ended tweens may still be in the list, and parts are counted through their sequence.
  return std::ranges::count_if(Use<TweenScheduler>().All(),
                               [](const auto& tween) { return tween->IsWanted() && !tween->isPart; });
}

}  // namespace Tweens
}  // namespace engine
