/*
 * Builds the systems of one run and plays its frames in a fixed order: time and input, then the
 * simulation, then sound, drawing and the clean-up of the frame. A pause leaves out the simulation
 * and the end-of-frame routines, while input, online work, posted calls, sound and drawing go on.
 */
#include "engine/engine.h"

#include "engine/async/routine_scheduler.h"
#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"

namespace engine {

Engine::Engine(EngineOptions options) {
  Log::Reset();
  Provide<FramePhases>();
  Provide<Clock>(std::move(options.wallClock));
  Provide<Screen>(options.screen);
  Provide<Application>().savePath = std::move(options.savePath);
  Provide<LifeCycle>();
  Provide<Scene>();
  Random::Seed(options.seed);
}

Engine::~Engine() {
  // Objects and routines end first, while every system that they may call is still there.
  Use<Scene>().Clear();
  Use<RoutineScheduler>().Clear();
}

void Engine::Step(float seconds) {
  auto& application = Use<Application>();
  auto& phases = Use<FramePhases>();
  // Read once, so a pause that begins or ends during the frame, say in a posted call, changes what
  // is skipped only from the next frame on.
  const bool isPaused = application.IsPaused();

  Use<Clock>().Advance(seconds, isPaused);
  Use<Input>().BeginFrame();
  phases.Run(Phase::Input);
  phases.Run(Phase::Online);
  application.RunPosted();
  if (!isPaused) Simulate();
  phases.Run(Phase::Audio);
  phases.Run(Phase::Draw);
  if (!isPaused) Use<RoutineScheduler>().ResumeAtEndOfFrame();
  Use<Scene>().FinishFrame();
}

void Engine::Simulate() {
  auto& phases = Use<FramePhases>();
  auto& lifeCycle = Use<LifeCycle>();

  // Runs once for each step that the clock hands out, which may be none or several in one frame.
  while (Use<Clock>().TakeFixedStep()) {
    lifeCycle.FixedUpdate();
    phases.Run(Phase::Physics);
  }
  lifeCycle.StartPending();
  lifeCycle.Update();
  Use<RoutineScheduler>().ResumeDue();
  phases.Run(Phase::Tweens);
  phases.Run(Phase::Agents);
  phases.Run(Phase::Animation);
  lifeCycle.LateUpdate();
  phases.Run(Phase::Canvas);
}

void Engine::Quit() {
  Use<Scene>().NotifyQuit();
  Use<Application>().suspending.Emit();
}

}  // namespace engine
