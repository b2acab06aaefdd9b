#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"

namespace engine {

/// One state machine at work. It keeps when each state began, so time passes without its doing anything.
class AnimationLayer {
 public:
  using Events = std::vector<std::string_view>;

  /// `values` are the parameters. `stagger` (seconds) sets this copy's loops apart from those of the others.
  AnimationLayer(const Controller& controller, const StateMachine& machine, std::span<float> values,
                 double now, float stagger);

  /// Collects the events that are due and takes at most one transition. Returns the time at which it next has
  /// something to do, if no parameter changes.
  double Advance(double now, Events& events);
  /// Collects the closing event of the current clip, unless that has been given.
  void CutShort(Events& events);

  const std::string& StateName() const { return _machine.states[_playing.back().state].name; }
  /// Changes the joints that its clips move; the others keep what the layers below have made of them.
  void Apply(double now, std::vector<JointPose>& pose) const;

 private:
  struct Playing {
    int state;
    double start;
    float fadeSeconds;

    float Weight(double now) const;
  };

  void Enter(int state, double now, float fadeSeconds);
  bool Allows(const StateMachine::Transition& transition, double now) const;
  double NextEventTime() const;
  double EndTime() const;
  float BlendPosition(const StateMachine::State& state) const;
  void ApplyState(const Playing& playing, double now, std::vector<JointPose>& pose) const;

  const Controller& _controller;
  const StateMachine& _machine;
  std::span<float> _values;
  float _stagger;
  /// The current state comes last, fading in over those before it.
  std::vector<Playing> _playing;
  /// Gives the current state its length and events: of a blend, the clip that was strongest as it began.
  const Clip* _leadingClip = nullptr;
  std::size_t _eventsGiven = 0;
};

}  // namespace engine
