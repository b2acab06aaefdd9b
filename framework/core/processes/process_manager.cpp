#include "framework/core/processes/process_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"

namespace framework {

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process) {
  _processes.push_back(process);
  process->Start();
}

void ProcessManager::UpdateProcesses(float dt) {
  // By index, because a process or its callback may launch more.
  for (std::size_t i = 0; i < _processes.size(); ++i) {
    const std::shared_ptr<Process> process = _processes[i];
    if (!process->IsOver()) process->Update(dt);
    if (process->State() == ProcessState::CANCELLED) CancelProcess(process);
    if (process->State() == ProcessState::TERMINATED) TerminateProcess(process);
  }
  for (const auto& process : std::exchange(_toRemove, {})) {
    const auto place = std::ranges::find(_processes, process);
    if (place != _processes.end()) _processes.erase(place);
  }
  for (const auto& process : std::exchange(_toStart, {})) LaunchProcess(process);
}

void ProcessManager::PauseProcesses(bool isPause) {
  for (const auto& process : Process::List(_processes)) {
    if (!process->IsOver()) process->Pause(isPause);
  }
}

void ProcessManager::TerminateProcess(const std::shared_ptr<Process>& process) {
  process->OnTerminate();
  // Its target may have gone in the last step: then it ends as cancelled, with no callback and no follow-up.
  if (process->State() == ProcessState::CANCELLED) return CancelProcess(process);
  process->InvokeTerminateCallback();
  // The callback may have started it again.
  if (process->State() == ProcessState::TERMINATED) _toRemove.push_back(process);
  std::ranges::copy(process->Attached(), std::back_inserter(_toStart));
}

void ProcessRythmer::OnUpdate() {
  if (useEngineTime) ProcessManager.UpdateProcesses(Time::Delta());
}

}  // namespace framework
