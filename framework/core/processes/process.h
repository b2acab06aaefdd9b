#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/signal.h"
#include "framework/framework.h"

namespace framework {

NAMED_ENUM(ProcessState, int, CREATED, STARTED, TERMINATED, CANCELLED);

/// A job that a `ProcessManager` advances by time steps until it terminates or is cancelled.
class Process {
 public:
  using List = std::vector<std::shared_ptr<Process>>;

  Signal<> TerminateCallback;

  virtual ~Process() = default;

  virtual void Update(float dt) = 0;
  /// Only a process that cares for the time spent outside the application needs this.
  virtual void Pause(bool /*isPause*/) {}
  virtual void OnBegin() = 0;
  virtual void OnTerminate() = 0;

  ProcessState State() const { return _state; }
  bool IsOver() const { return _state == ProcessState::TERMINATED || _state == ProcessState::CANCELLED; }
  void Start();
  void Terminate() { _state = ProcessState::TERMINATED; }
  /// Ends it without its callback and its follow-ups.
  void Cancel();
  void InvokeTerminateCallback() const { TerminateCallback.Emit(); }

  /// Adds a follow-up, which is launched when this process terminates.
  void Attach(std::shared_ptr<Process> process) { _attached.push_back(std::move(process)); }
  const List& Attached() const { return _attached; }

 protected:
  void ClearAttached() { _attached.clear(); }

 private:
  ProcessState _state = ProcessState::CREATED;
  List _attached;
};

}  // namespace framework
