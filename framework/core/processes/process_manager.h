#pragma once

#include "engine/scene/component.h"
#include "framework/core/processes/process.h"

namespace framework {

/// Advances processes in the order in which they were launched.
class ProcessManager {
 public:
  void LaunchProcess(std::shared_ptr<Process> process);
  /// One step. Follow-ups begin at its end and get their first update in the next.
  void UpdateProcesses(float dt);
  void PauseProcesses(bool isPause);

  std::size_t Count() const { return _processes.size(); }

 private:
  void TerminateProcess(const std::shared_ptr<Process>& process);
  void CancelProcess(const std::shared_ptr<Process>& process) { _toRemove.push_back(process); }

  Process::List _processes;
  Process::List _toRemove;
  Process::List _toStart;
};

/// Drives a manager of its own from the frame loop.
class ProcessRythmer : public Component {
 public:
  /// False leaves the stepping to someone else.
  bool useEngineTime = true;
  framework::ProcessManager ProcessManager;

 private:
  void OnUpdate() override;
};

}  // namespace framework
