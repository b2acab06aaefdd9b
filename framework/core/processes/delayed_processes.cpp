#include "framework/core/processes/delayed_processes.h"

#include "engine/effects/sprite_renderer.h"

namespace framework {

void DelayedProcess::SetTiming(float duration, float delay, std::function<void()> onCompleted) {
  _duration = duration;
  _delay = delay;
  _onCompletedAction = std::move(onCompleted);
  ClearAttached();
  DelayedProcess::OnBegin();
}

void DelayedProcess::OnBegin() {
  _t = 0;
  _isDelaying = _delay > 0;
}

void DelayedProcess::Update(float dt) {
  if (!HasTarget()) return Cancel();
  _t += dt;
  if (_isDelaying) {
    _isDelaying = _t < _delay;
    if (!_isDelaying) _t = 0;
  } else if (_t >= _duration) {
    Terminate();
  } else {
    Apply(_t / _duration);
  }
}

void DelayedProcess::OnTerminate() {
  if (HasTarget()) Apply(1);
  // A copy, because the action may set up the next run.
  if (const std::function<void()> action = _onCompletedAction) action();
}

void SpriteFadeProcess::SetInfo(SpriteRenderer& renderer, float toAlpha, float duration, float delay,
                                std::function<void()> onCompleted) {
  _spriteRenderer = renderer;
  _fromAlpha = renderer.color.a;
  _toAlpha = toAlpha;
  SetTiming(duration, delay, std::move(onCompleted));
}

void SpriteFadeProcess::Apply(float portion) {
  _spriteRenderer->color = kWhite.WithAlpha(Lerp(_fromAlpha, _toAlpha, portion));
}

void Vector3InterpolateProcess::SetInfo(Vec3 fromVector3, Vec3 toVector3, float duration, float delay,
                                        std::function<void()> onCompleted) {
  _curVector3 = _fromVector3 = fromVector3;
  _toVector3 = toVector3;
  SetTiming(duration, delay, std::move(onCompleted));
}

void Vector3InterpolateProcess::Apply(float portion) {
  const bool isEased = !easeCurve.IsEmpty() && portion < 1;
  _curVector3 = Lerp(_fromVector3, _toVector3, isEased ? easeCurve.Evaluate(portion) : portion);
}

void TransformInterpolateProcess::Apply(float portion) {
  Vector3InterpolateProcess::Apply(portion);
  if (_isWorldInterpolate) {
    _transform->SetPosition(Current());
  } else {
    _transform->SetLocalPosition(Current());
  }
}

void TransformScaleProcess::Apply(float portion) {
  Vector3InterpolateProcess::Apply(portion);
  _transform->SetLocalScale(Current());
}

}  // namespace framework
