#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationLayer;
struct Controller;

/// Runs a model's state machine and poses its skeleton for the `ModelRenderer`s and `JointSocket`s on and
/// below its object. It works only when a parameter changes or an event is due, and makes a pose only when
/// one is asked for. Disabled, it is at rest; enabled again, it begins in its first state.
class Animator : public Component {
 public:
  /// Gives the name of each event that a clip reaches. A clip that does not loop always gives its last event:
  /// also when another state, or disabling the animator, cuts it short.
  Signal<std::string_view> eventFired;

  /// Takes the skeleton and the animation of the model of that name.
  explicit Animator(std::string_view model);
  ~Animator() override;

  /// The id of a parameter. Setting one that the state machine does not have does nothing.
  static constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
  }

  void SetFloat(int id, float value);
  /// Moves the parameter toward the value, so that it is most of the way there after `dampTime` seconds.
  void SetFloat(int id, float value, float dampTime, float dt);
  void SetBool(int id, bool value) { SetFloat(id, value ? 1 : 0); }
  /// Holds until a transition uses it up, or the animator is disabled.
  void SetTrigger(int id) { SetFloat(id, 1); }
  float GetFloat(int id) const;
  bool GetBool(int id) const { return GetFloat(id) != 0; }

  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

  /// Whether the main layer or the overlay is in the state of that name.
  bool IsInState(std::string_view state) const;

  const Skeleton& GetSkeleton() const { return _skeleton; }
  /// For each joint, from the space at its pivot to the space of this object.
  std::span<const Mat4> JointMatrices();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animators;

  void Advance(double now);
  void Fire(const std::vector<std::string_view>& events);

  double _wakeTime = 0;
  const Skeleton& _skeleton;
  const Controller& _controller;
  /// In the order of the controller's parameters.
  std::vector<float> _values;
  std::vector<AnimationLayer> _layers;
  std::vector<Mat4> _matrices;
  double _posedTime = -1;
};

}  // namespace engine
