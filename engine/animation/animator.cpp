/*
 * Drives animators by wake times instead of updating each one in every frame. Once a frame,
 * Animators calls Advance on those whose wake time has come; Advance runs the layers, takes the
 * earliest time they ask for and then fires their events. Changing a parameter sets the wake time
 * to 0, which makes the animator due in the next pass. Poses are made apart from this, when
 * JointMatrices is called, and kept for that moment.
 */
#include "engine/animation/animator.h"

#include <numbers>

#include "engine/animation/animation_layer.h"
#include "engine/core/clock.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/models/model.h"

namespace engine {
namespace {

/// A damped parameter this near its target has arrived, and stops waking the animator.
constexpr float kArrivedWithin = 0.002f;
constexpr float kLongestStaggerSeconds = 10;

}  // namespace

/// The live animators. In each frame it wakes those that have something to do.
class Animators {
 public:
  Animators() {
    Use<FramePhases>().Add(Phase::Animation, [this] { WakeDue(); });
  }

  void Add(Animator& animator) { _live.push_back(animator); }
  void Remove(Animator& animator) { std::erase(_live, &animator); }

  /// Steps of the golden ratio spread any number of copies evenly, and leave the game's random numbers alone.
  float NextStagger() {
    // Successive values are about 0.618, 0.236 and 0.854, which give staggers of 6.18, 2.36 and
    // 8.54 seconds.
    _stagger = glm::fract(_stagger + std::numbers::phi_v<float>);
    return _stagger * kLongestStaggerSeconds;
  }

 private:
  void WakeDue() {
    const double now = Time::Now();
    // Listeners may enable and disable animators, so those that are due are listed first.
    _due.clear();
    for (const Ref<Animator>& animator : _live) {
      if (animator && animator->_wakeTime <= now) _due.push_back(animator);
    }
    for (const Ref<Animator>& animator : _due) {
      // An animator that an earlier listener has disabled may still be listed here. It has no
      // layers then, so Advance fires nothing, and OnEnable sets the wake time anew.
      if (animator) animator->Advance(now);
    }
  }

  std::vector<Ref<Animator>> _live;
  std::vector<Ref<Animator>> _due;
  float _stagger = 0;
};

Animator::Animator(std::string_view model)
    : _skeleton(Model::Load(model).GetSkeleton()),
      _controller(Model::Load(model).GetController()),
      _values(_controller.parameters.size()) {}

// It is defined here because the header only declares AnimationLayer, whose full type is needed to
// destroy the vector of layers.
Animator::~Animator() = default;

void Animator::SetFloat(int id, float value) {
  const std::optional<int> index = _controller.FindParameter(id);
  // An unchanged value does not wake the animator, so callers may set it in every frame.
  if (!index || _values[*index] == value) return;
  _values[*index] = value;
  _wakeTime = 0;
}

void Animator::SetFloat(int id, float value, float dampTime, float dt) {
  const float gap = value - GetFloat(id);
  const bool hasArrived = dampTime <= 0 || std::abs(gap) < kArrivedWithin;
  // After `dampTime` seconds a share of e^-2 of the gap is left: from 0 toward 1 the value is then
  // about 0.865. The result does not depend on how many frames the time is split into.
  SetFloat(id, hasArrived ? value : value - gap * std::exp(-2 * dt / dampTime));
}

float Animator::GetFloat(int id) const {
  const std::optional<int> index = _controller.FindParameter(id);
  return index ? _values[*index] : 0;
}

bool Animator::IsInState(std::string_view state) const {
  return std::ranges::count(_layers, state, &AnimationLayer::StateName) > 0;
}

std::span<const Mat4> Animator::JointMatrices() {
  const double now = Time::Now();
  // Several callers in one frame share one pose. The span refers to a member that the next new
  // pose overwrites.
  if (_posedTime == now) return _matrices;
  std::vector<JointPose> pose(_skeleton.joints.size());
  // Layers are applied in the controller's order, so later ones lie over earlier ones.
  for (const AnimationLayer& layer : _layers) layer.Apply(now, pose);
  _skeleton.ToMatrices(pose, _matrices);
  _posedTime = now;
  return _matrices;
}

void Animator::OnEnable() {
  auto& animators = Use<Animators>();
  const float stagger = animators.NextStagger();
  for (const StateMachine& machine : _controller.layers) {
    // The layers keep a view of the values, so that vector must not be resized after the
    // constructor.
    _layers.emplace_back(_controller, machine, _values, Time::Now(), stagger);
  }
  _wakeTime = 0;
  _posedTime = -1;
  animators.Add(*this);
}

// Events are collected before the layers go, and their names stay valid because they belong to the
// controller's clips. Firing comes last, so a listener that enables the animator again finds it
// fully at rest. Triggers are cleared, while other parameters keep their values.
void Animator::OnDisable() {
  Use<Animators>().Remove(*this);
  AnimationLayer::Events events;
  for (AnimationLayer& layer : _layers) layer.CutShort(events);
  _layers.clear();
  for (std::size_t i = 0; i < _values.size(); ++i) {
    if (_controller.parameters[i].kind == ParameterKind::Trigger) _values[i] = 0;
  }
  _posedTime = -1;
  Fire(events);
}

void Animator::Advance(double now) {
  AnimationLayer::Events events;
  _wakeTime = std::numeric_limits<double>::infinity();
  for (AnimationLayer& layer : _layers) _wakeTime = std::min(_wakeTime, layer.Advance(now, events));
  _posedTime = -1;
  // Firing comes after the wake time is set, so a parameter that a listener changes can set it
  // back to 0 without being overwritten.
  Fire(events);
}

void Animator::Fire(const std::vector<std::string_view>& events) {
  for (const std::string_view event : events) {
    Guarded("an animation event", [&] { eventFired.Emit(event); });
  }
}

}  // namespace engine
