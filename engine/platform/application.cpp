/*
 * Merges the reasons for a pause into one state, announces its changes, and runs queued calls
 * whose owners still live.
 */
#include "engine/platform/application.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace engine {

void Application::SetPaused(PauseReason reason, bool holds) {
  const bool wasPaused = IsPaused();
  const int bit = static_cast<int>(reason);
  _pauseReasons = holds ? _pauseReasons | bit : _pauseReasons & ~bit;
  // Going from both reasons (3) to one (2) is no change, so nobody is told.
  if (IsPaused() == wasPaused) return;
  if (reason == PauseReason::OutOfFocus && holds) Use<Input>().ReleaseAll();
  Use<Scene>().NotifyPause(IsPaused());
  if (IsPaused()) suspending.Emit();
}

void Application::Post(const Tracked* owner, std::function<void()> call) {
  _posted.push_back({owner->Life(), std::move(call)});
}

void Application::RunPosted() {
  // The queue is emptied first, so a call posted by a callback waits for the next run.
  for (const PostedCall& posted : std::exchange(_posted, {})) {
    if (posted.owner.IsAlive()) Guarded("a queued callback", posted.call);
  }
}

}  // namespace engine
