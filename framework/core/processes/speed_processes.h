#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/processes/process.h"

namespace framework {

/// Changes a number at a steady rate, until it is within `epsilon` of the end or would pass it.
class LinearInterpolateProcess : public Process {
 public:
  Signal<float> TimeUpdateCallback;

  /// `speed` is per second, and negative for a falling number.
  LinearInterpolateProcess(float start, float end, float speed, float epsilon)
      : _start(start), _end(end), _speed(speed), _epsilon(epsilon), _current(start) {}

  void Update(float dt) override;
  void OnBegin() override { _current = _start; }
  void OnTerminate() override { SetCurrent(_end); }

  float Current() const { return _current; }

 protected:
  virtual void SetCurrent(float value);
  void Aim(float start, float end, bool isFalling);

 private:
  float _start;
  float _end;
  float _speed;
  float _epsilon;
  float _current;
};

/// Slides an object along the world's x axis. It is cancelled when the object is destroyed.
class TransformMoveXProcess : public LinearInterpolateProcess {
 public:
  TransformMoveXProcess(SceneObject& transform, float start, float end, float speed);

  /// Aims anew from where the object stands; `start` only tells the direction.
  void SetInfo(float start, float end) { Aim(_transform->Position().x, end, start > end); }

 private:
  void SetCurrent(float value) override;

  Ref<SceneObject> _transform;
};

/// Moves an object through the world at a steady speed. It is cancelled when the object is destroyed.
class TranformInterpolateProcess : public Process {
 public:
  TranformInterpolateProcess(SceneObject& movetransform, Vec3 startPos, Vec3 endPos, float speed)
      : _movetransform(movetransform), _startPos(startPos), _endPos(endPos), _speed(speed) {}

  void Update(float dt) override;
  void OnBegin() override { _timer = _fracJourney = 0; }
  void OnTerminate() override { MoveTo(1); }

  Vec3 CurrentPosition() const { return Lerp(_startPos, _endPos, _fracJourney); }

 private:
  void MoveTo(float fracJourney);

  Ref<SceneObject> _movetransform;
  Vec3 _startPos;
  Vec3 _endPos;
  float _speed;
  float _timer = 0;
  float _fracJourney = 0;
};

}  // namespace framework
