#include "framework/core/processes/process.h"

#include "engine/core/log.h"

namespace framework {

void Process::Start() {
  _state = ProcessState::STARTED;
  OnBegin();
}

void Process::Cancel() {
  Log::Info("count down Cancel");
  _state = ProcessState::CANCELLED;
}

}  // namespace framework
