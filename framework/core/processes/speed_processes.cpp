#include "framework/core/processes/speed_processes.h"

namespace framework {
namespace {

constexpr float kMoveXEpsilon = 0.2f;

}  // namespace

void LinearInterpolateProcess::Update(float dt) {
  const float next = _current + _speed * dt;
  const bool passesEnd = (_end - _current) * (_end - next) < 0;
  if (std::abs(_end - _current) <= _epsilon || passesEnd) return Terminate();
  SetCurrent(next);
}

void LinearInterpolateProcess::SetCurrent(float value) {
  _current = value;
  TimeUpdateCallback.Emit(value);
}

void LinearInterpolateProcess::Aim(float start, float end, bool isFalling) {
  _current = _start = start;
  _end = end;
  _speed = isFalling ? -std::abs(_speed) : std::abs(_speed);
}

TransformMoveXProcess::TransformMoveXProcess(SceneObject& transform, float start, float end, float speed)
    : LinearInterpolateProcess(start, end, speed, kMoveXEpsilon), _transform(transform) {
  Aim(start, end, start > end);
}

void TransformMoveXProcess::SetCurrent(float value) {
  if (!_transform) return Cancel();
  const Vec3 curPos = _transform->Position();
  _transform->SetPosition({value, curPos.y, curPos.z});
  LinearInterpolateProcess::SetCurrent(value);
}

void TranformInterpolateProcess::Update(float dt) {
  if (!_movetransform) return Cancel();
  _timer += dt;
  const float journeyLength = Distance(_startPos, _endPos);
  const float distCovered = _timer * _speed;
  if (distCovered >= journeyLength || journeyLength == 0) return Terminate();
  MoveTo(distCovered / journeyLength);
}

void TranformInterpolateProcess::MoveTo(float fracJourney) {
  _fracJourney = fracJourney;
  if (_movetransform) _movetransform->SetPosition(CurrentPosition());
}

}  // namespace framework
