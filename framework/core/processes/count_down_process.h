#pragma once

#include <optional>

#include "framework/core/processes/process.h"

namespace framework {

/// Counts down by one a second. The time for which the application is paused counts too.
class CountDownProcess : public Process {
 public:
  /// With the first number, and with each one after it.
  Signal<int> TimeUpdateCallback;

  CountDownProcess(int startNumber, int endNumber) : _startNumber(startNumber), _endNumber(endNumber) {}

  void Update(float dt) override;
  void Pause(bool isPause) override;
  void OnBegin() override;
  void OnTerminate() override { _current = _endNumber; }

  int Current() const { return _current; }

 private:
  int _startNumber;
  int _endNumber;
  int _current = 0;
  float _timer = 0;
  /// Wall time, for which a float would be far too coarse.
  std::optional<double> _startPauseTime;
};

/// A countdown that does not make up for a pause. On an iPhone it also stands still during one.
class CountDownProcessPause : public CountDownProcess {
 public:
  using CountDownProcess::CountDownProcess;

  void Update(float dt) override;
  void Pause(bool isPause) override { _isPause = isPause; }

 private:
  bool _isPause = false;
};

}  // namespace framework
