/*
 * Runs the work of a phase in the order it was added.
 */
#include "engine/core/frame_phases.h"

#include "engine/core/log.h"

namespace engine {

void FramePhases::Add(Phase phase, std::function<void()> work) {
  _work[IndexOf(phase)].push_back(std::move(work));
}

void FramePhases::Run(Phase phase) {
  const auto& work = _work[IndexOf(phase)];
  // The size is read anew each round, so work added to this phase meanwhile still runs.
  for (std::size_t i = 0; i < work.size(); ++i) Guarded(NameOf(phase), work[i]);
}

}  // namespace engine
