/*
 * Runs one state machine of an animation controller by start times rather than by counting frames.
 * Advance gives the events that are due, takes at most one transition and returns when it wants to
 * be called next. Apply works out the pose for a moment from the same start times, without
 * changing the layer. The parameter values belong to the caller and are shared with other layers,
 * so a trigger that one layer uses up is gone for those after it.
 */
#include "engine/animation/animation_layer.h"

namespace engine {
namespace {

// Infinity drops out of std::min and is not reached by any clock time.
constexpr double kNever = std::numeric_limits<double>::infinity();

void BlendToward(std::vector<JointPose>& pose, const std::vector<JointPose>& other, float weight) {
  for (std::size_t i = 0; i < pose.size(); ++i) pose[i].BlendToward(other[i], weight);
}

}  // namespace

AnimationLayer::AnimationLayer(const Controller& controller, const StateMachine& machine,
                               std::span<float> values, double now, float stagger)
    : _controller(controller), _machine(machine), _values(values), _stagger(stagger) {
  // A fade of 0 gives the first state its full weight at once.
  Enter(0, now, 0);
}

double AnimationLayer::Advance(double now, Events& events) {
  // After a long frame this catches up on each event that was passed, even over several rounds of
  // a loop.
  while (NextEventTime() <= now) {
    events.push_back(_leadingClip->events[_eventsGiven++ % _leadingClip->events.size()].name);
  }
  // The first transition that is allowed wins, so their order is their priority.
  for (const StateMachine::Transition& transition : _machine.transitions) {
    if (!Allows(transition, now)) continue;
    for (const StateMachine::Condition& condition : transition.conditions) {
      const bool isTrigger = _controller.parameters[condition.parameter].kind == ParameterKind::Trigger;
      if (isTrigger) _values[condition.parameter] = 0;
    }
    // This must come before Enter, which replaces the leading clip and its event count.
    CutShort(events);
    Enter(transition.to, now, transition.fadeSeconds);
    // Returning the present time asks for another call in the next frame, so that the new state's
    // own transitions are tried.
    return now;
  }
  // The end matters as a wake time because transitions may wait for it. Once it has passed, only
  // events are left to wait for.
  return std::min(NextEventTime(), EndTime() > now ? EndTime() : kNever);
}

// Only the last event is given: of three with one given, the second is skipped. The count is then
// full, so a second call does nothing. A clip without events leaves at the first line.
void AnimationLayer::CutShort(Events& events) {
  if (!_leadingClip || _leadingClip->loops || _eventsGiven == _leadingClip->events.size()) return;
  _eventsGiven = _leadingClip->events.size();
  events.push_back(_leadingClip->events.back().name);
}

// States at the front are dropped once the one after them has its full weight, since they no
// longer show. The leading clip is the one nearest to the blend position, so 1.6 picks clip 2, and
// it stays so even if the parameter changes later.
void AnimationLayer::Enter(int state, double now, float fadeSeconds) {
  while (_playing.size() > 1 && _playing[1].Weight(now) == 1) _playing.erase(_playing.begin());
  _playing.push_back({state, now, fadeSeconds});
  const StateMachine::State& entered = _machine.states[state];
  _leadingClip = entered.clips.empty()
                     ? nullptr
                     : &_controller.clips[entered.clips[std::lround(BlendPosition(entered))]];
  _eventsGiven = 0;
}

// An empty "from" means every state but the target itself, so a state restarts only if it is
// listed there. A value equal to the threshold meets neither kind of condition, and a transition
// without conditions passes.
bool AnimationLayer::Allows(const StateMachine::Transition& transition, double now) const {
  const int state = _playing.back().state;
  const bool leavesState =
      transition.from.empty() ? transition.to != state : std::ranges::count(transition.from, state) > 0;
  if (!leavesState || (transition.waitsForEnd && now < EndTime())) return false;
  return std::ranges::all_of(transition.conditions, [&](const StateMachine::Condition& condition) {
    const float value = _values[condition.parameter];
    return condition.isAbove ? value > condition.threshold : value < condition.threshold;
  });
}

double AnimationLayer::NextEventTime() const {
  if (!_leadingClip || _leadingClip->events.empty()) return kNever;
  const std::size_t count = _leadingClip->events.size();
  // The count runs on over the rounds of a loop. With 2 events in a clip of 2 seconds and 3 given,
  // the next is the second event of round 1; at progress 0.75 it is due 3.5 seconds after the
  // start. Events must be listed by rising progress.
  const double round = static_cast<double>(_eventsGiven / count);
  if (round > 0 && !_leadingClip->loops) return kNever;
  return _playing.back().start +
         (round + _leadingClip->events[_eventsGiven % count].progress) * _leadingClip->seconds;
}

// A state without clips ends as it begins, and a loop counts as ended after its first round.
double AnimationLayer::EndTime() const {
  return _playing.back().start + (_leadingClip ? _leadingClip->seconds : 0);
}

float AnimationLayer::Playing::Weight(double now) const {
  // The first case also covers a fade of 0, for which smoothstep would divide by zero.
  return now >= start + fadeSeconds ? 1 : glm::smoothstep(0.0f, fadeSeconds, static_cast<float>(now - start));
}

float AnimationLayer::BlendPosition(const StateMachine::State& state) const {
  if (state.clips.size() < 2) return 0;
  return std::clamp(_values[state.blendParameter], 0.0f, static_cast<float>(state.clips.size() - 1));
}

void AnimationLayer::Apply(double now, std::vector<JointPose>& pose) const {
  if (_playing.back().Weight(now) == 1) return ApplyState(_playing.back(), now, pose);
  // Each state starts from the pose of the layers below, so a joint that its clips do not move
  // fades back to that pose and not to the one of the state before.
  const std::vector<JointPose> below = pose;
  ApplyState(_playing.front(), now, pose);
  for (const Playing& playing : std::span(_playing).subspan(1)) {
    std::vector<JointPose> incoming = below;
    ApplyState(playing, now, incoming);
    BlendToward(pose, incoming, playing.Weight(now));
  }
}

void AnimationLayer::ApplyState(const Playing& playing, double now, std::vector<JointPose>& pose) const {
  const StateMachine::State& state = _machine.states[playing.state];
  if (state.clips.empty()) return;
  const auto applyClip = [&](int index, std::vector<JointPose>& target) {
    const Clip& clip = _controller.clips[state.clips[index]];
    // The stagger is kept from clips with events, whose times are counted from the start without
    // it and would no longer match the motion.
    const bool isFreeRunning = clip.loops && clip.events.empty();
    clip.Apply(clip.ProgressAfter(now - playing.start + (isFreeRunning ? _stagger : 0)), target);
  };
  const float position = BlendPosition(state);
  const int lower = static_cast<int>(position);
  // Position 1.25 mixes clips 1 and 2 with a weight of 0.25. A whole position returns here, so at
  // the last clip no index beyond the end is used.
  if (position == lower) return applyClip(lower, pose);
  std::vector<JointPose> upper = pose;
  applyClip(lower, pose);
  applyClip(lower + 1, upper);
  BlendToward(pose, upper, position - lower);
}

}  // namespace engine
