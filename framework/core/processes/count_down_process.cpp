#include "framework/core/processes/count_down_process.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/saturate.h"
#include "engine/platform/application.h"

namespace framework {

void CountDownProcess::OnBegin() {
  _current = _startNumber;
  _timer = 0;
  _startPauseTime.reset();
  TimeUpdateCallback.Emit(_current);
}

void CountDownProcess::Update(float dt) {
  _timer += dt;
  if (_timer < 1) return;
  _timer = 0;
  TimeUpdateCallback.Emit(--_current);
  if (_current <= _endNumber) Terminate();
}

void CountDownProcess::Pause(bool isPause) {
  if (isPause) {
    _startPauseTime = Time::WallNow();
  } else if (_startPauseTime) {
    // A clock that was set back gives no time back.
    const int pausedDuration = SaturatingCast(std::max(Time::WallNow() - *_startPauseTime, 0.0));
    _startPauseTime.reset();
    _current = std::max(_endNumber, SaturatingAdd(_current, -pausedDuration));
    if (_current == _endNumber) Terminate();
  }
}

void CountDownProcessPause::Update(float dt) {
  if (_isPause && Use<Application>().platform == RuntimePlatform::IPhone) return;
  CountDownProcess::Update(dt);
}

}  // namespace framework
