#pragma once

#include <functional>

#include "engine/async/ease.h"
#include "engine/scene/scene_object.h"
#include "framework/core/processes/process.h"

namespace engine {
class SpriteRenderer;
}

namespace framework {

/// Waits out a delay, then blends something over a duration. It is cancelled when its target is destroyed.
class DelayedProcess : public Process {
 public:
  void Update(float dt) override;
  void OnBegin() override;
  void OnTerminate() override;

 protected:
  /// Makes it ready for another launch, without the follow-ups of the last.
  void SetTiming(float duration, float delay, std::function<void()> onCompleted);

 private:
  virtual bool HasTarget() const { return true; }
  /// `portion` is in 0..1.
  virtual void Apply(float portion) = 0;

  float _t = 0;
  float _duration = 0;
  float _delay = 0;
  bool _isDelaying = false;
  std::function<void()> _onCompletedAction;
};

/// Fades a sprite, in plain white, from the alpha that it has at `SetInfo`.
class SpriteFadeProcess : public DelayedProcess {
 public:
  void SetInfo(SpriteRenderer& renderer, float toAlpha, float duration, float delay = 0,
               std::function<void()> onCompleted = {});

 private:
  bool HasTarget() const override { return static_cast<bool>(_spriteRenderer); }
  void Apply(float portion) override;

  Ref<SpriteRenderer> _spriteRenderer;
  float _fromAlpha = 0;
  float _toAlpha = 0;
};

class Vector3InterpolateProcess : public DelayedProcess {
 public:
  /// Empty for an even pace.
  Curve easeCurve;

  void SetInfo(Vec3 fromVector3, Vec3 toVector3, float duration, float delay = 0,
               std::function<void()> onCompleted = {});
  Vec3 Current() const { return _curVector3; }

 protected:
  void Apply(float portion) override;

 private:
  Vec3 _fromVector3{0};
  Vec3 _toVector3{0};
  Vec3 _curVector3{0};
};

/// Writes the vector to an object's position.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
 public:
  TransformInterpolateProcess(SceneObject& transform, bool isWorldInterpolate)
      : _transform(transform), _isWorldInterpolate(isWorldInterpolate) {}

 private:
  bool HasTarget() const override { return static_cast<bool>(_transform); }
  void Apply(float portion) override;

  Ref<SceneObject> _transform;
  bool _isWorldInterpolate;
};

/// Writes the vector to an object's local scale.
class TransformScaleProcess : public Vector3InterpolateProcess {
 public:
  explicit TransformScaleProcess(SceneObject& transform) : _transform(transform) {}

 private:
  bool HasTarget() const override { return static_cast<bool>(_transform); }
  void Apply(float portion) override;

  Ref<SceneObject> _transform;
};

}  // namespace framework
