/*
 * Runs timed processes on a manager that the test owns and checks their values, states, callbacks
 * and follow-ups. Launch creates a process and hands it to the manager, and Advance then feeds it
 * time steps directly. StepSeconds moves the engine's clock and frames instead, without updating
 * this manager, which the pause and rythmer tests rely on.
 */
#include "engine/effects/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "framework/core/processes/count_down_process.h"
#include "framework/core/processes/delayed_processes.h"
#include "framework/core/processes/process_manager.h"
#include "framework/core/processes/speed_processes.h"
#include "framework/core/processes/timed_processes.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

struct ProcessTest : EngineTest {
  template <class T, class... Args>
  std::shared_ptr<T> Launch(Args&&... args) {
    auto process = std::make_shared<T>(std::forward<Args>(args)...);
    manager.LaunchProcess(process);
    return process;
  }
  void Advance(float dt, int steps = 1) {
    for (int i = 0; i < steps; ++i) manager.UpdateProcesses(dt);
  }

  ProcessManager manager;
  SceneObject& object = Make("Object");
};

TEST_F(ProcessTest, ACountdownCallsBackEverySecondAndEndsAtItsLastNumber) {
  std::string heard;
  const auto countdown = std::make_shared<CountDownProcess>(3, 0);
  // Connected before the launch, because the launch itself already reports 3; Launch would return
  // too late for that.
  countdown->TimeUpdateCallback.Connect(&object, [&](int number) { heard += std::to_string(number); });
  manager.LaunchProcess(countdown);
  for (int step = 0; step < 6; ++step) {
    EXPECT_EQ(manager.Count(), 1u);
    heard += '.';
    Advance(0.5f);
  }
  // Each dot is half a second, so a number comes every two steps, and 0 both reports and ends the
  // process.
  EXPECT_EQ(heard, "3..2..1..0");
  EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(ProcessTest, ACountdownMakesUpForAPauseToTheSecond) {
  const auto countdown = Launch<CountDownProcess>(10, 0);
  const auto shortOne = Launch<CountDownProcess>(2, 0);
  const auto frozen = Launch<CountDownProcessPause>(10, 0);
  manager.PauseProcesses(true);
  // The manager gets no update here, so the countdown has to take the missed time from the
  // engine's clock. After 3.5 + 0.1 seconds three whole ones have gone and 10 shows 7. The short
  // countdown stops at 0 instead of going below it, and the pausing kind stays at 10.
  StepSeconds(3.5);
  manager.PauseProcesses(false);
  Advance(0.1f);
  EXPECT_EQ(countdown->Current(), 7);
  EXPECT_EQ(shortOne->State(), ProcessState::TERMINATED);
  EXPECT_EQ(shortOne->Current(), 0);
  EXPECT_EQ(frozen->Current(), 10);
}

TEST_F(ProcessTest, FollowUpsBeginWhenTheirProcessTerminatesButNotWhenItIsCancelled) {
  const auto next = std::make_shared<TimedProcess>(4), never = std::make_shared<TimedProcess>(4);
  Launch<TimedProcess>(1)->Attach(next);
  const auto cancelled = Launch<TimedProcess>(1);
  cancelled->Attach(never);
  cancelled->Cancel();
  Advance(1);
  EXPECT_EQ(next->State(), ProcessState::STARTED);
  // The follow-up starts in the step that ends its predecessor but receives none of that step's
  // time. The next second gives 1 / 4 = 0.25.
  EXPECT_EQ(next->TimePortion(), 0);
  EXPECT_EQ(never->State(), ProcessState::CREATED);
  Advance(1);
  EXPECT_EQ(next->TimePortion(), 0.25f);
}

TEST_F(ProcessTest, AProcessWhoseTargetGoesInItsLastStepEndsWithoutCallbackOrFollowUp) {
  auto& graphic = Make("Graphic").Add<Graphic>();
  SceneObject& mover = Make("Mover");
  const std::vector<std::shared_ptr<Process>> processes{Launch<FadeInProcess>(graphic, 1),
                                                        Launch<TransformMoveXProcess>(mover, 0, 2, 4)};
  const auto next = std::make_shared<TimedProcess>(1);
  int callbacks = 0;
  for (const auto& process : processes) {
    process->TerminateCallback.Connect(&object, [&] { ++callbacks; });
    process->Attach(next);
  }
  Advance(0.5f);
  graphic.Object().DestroyNow();
  mover.DestroyNow();
  // Each would end in this step, when it writes its final value.
  Advance(0.5f);
  // A dead target cancels the process rather than terminating it, so neither the callback nor the
  // follow-up runs.
  for (const auto& process : processes) EXPECT_EQ(process->State(), ProcessState::CANCELLED);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(next->State(), ProcessState::CREATED);
  EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(ProcessTest, AProcessThatItsCallbackRestartsStays) {
  const auto process = Launch<TimedProcess>(1);
  process->TerminateCallback.Connect(&object, [&] { process->Start(); });
  Advance(1, 3);
  // The callback starts the process again while it is ending, so the manager must check its state
  // before dropping it.
  EXPECT_EQ(manager.Count(), 1u);
}

TEST_F(ProcessTest, FadingInClearsAGraphicAndFadingOutBringsItBack) {
  auto& graphic = object.Add<Graphic>();
  Launch<FadeInProcess>(graphic, 1)->Attach(std::make_shared<FadeOutProcess>(graphic, 1));
  // FadeInProcess lowers the alpha from 1 to 0 and FadeOutProcess raises it again, half of the way
  // in each step.
  for (const float alpha : {0.5f, 0.0f, 0.5f, 1.0f}) {
    Advance(0.5f);
    EXPECT_EQ(graphic.color, kWhite.WithAlpha(alpha));
  }
}

TEST_F(ProcessTest, AStepPastTheEndStopsThere) {
  Launch<TransformMoveXProcess>(object, 0, -10, 4);
  Advance(1, 2);
  // The speed of 4 is unsigned and the target gives the direction: -8 after two seconds. A third
  // step would reach -12, so it is cut to -10.
  EXPECT_EQ(object.Position().x, -8);
  Advance(1);
  EXPECT_EQ(object.Position().x, -10);
  EXPECT_EQ(manager.Count(), 0u);
}

TEST_F(ProcessTest, NoDurationAndNoJourneyEndAtOnce) {
  const auto number = Launch<InterpolateProcess>(0, 2, 5);
  Launch<TranformInterpolateProcess>(object, kUp, kUp, 0);
  Launch<TransformScaleProcess>(object)->SetInfo(Vec3(1), Vec3(3), 0);
  // Even a step of 0 must finish these. Dividing by a zero duration or distance would give no
  // usable progress, yet the final values still have to be written.
  Advance(0);
  EXPECT_EQ(manager.Count(), 0u);
  EXPECT_EQ(number->CurrentValue(), 5);
  EXPECT_EQ(object.Position(), kUp);
  EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST_F(ProcessTest, ADelayedMoveWaitsAndIsCancelledWithItsObject) {
  int completions = 0;
  const auto move = Launch<TransformInterpolateProcess>(object, true);
  // The move lasts 2 seconds after a delay of 1, so x is 0, 2 and 4 after each second.
  move->SetInfo(Vec3(0), {4, 0, 0}, 2, 1, [&] { ++completions; });
  for (const float x : {0.0f, 2.0f, 4.0f}) {
    Advance(1);
    EXPECT_EQ(object.Position().x, x);
  }
  manager.LaunchProcess(move);
  object.DestroyNow();
  Advance(1);
  EXPECT_EQ(move->State(), ProcessState::CANCELLED);
  // The finished process was launched again, but its cancelled run adds no completion.
  EXPECT_EQ(completions, 1);
}

TEST_F(ProcessTest, ASpriteFadesFromItsOwnAlphaAfterTheDelay) {
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.color.a = 0.5f;
  int completions = 0;
  // The start is the sprite's own alpha: one second of delay at 0.5, then two seconds up to 1 by
  // way of 0.75.
  Launch<SpriteFadeProcess>()->SetInfo(sprite, 1, 2, 1, [&] { ++completions; });
  for (const float alpha : {0.5f, 0.75f, 1.0f}) {
    EXPECT_EQ(completions, 0);
    Advance(1);
    EXPECT_EQ(sprite.color.a, alpha);
  }
  EXPECT_EQ(completions, 1);
}

TEST_F(ProcessTest, ARythmerFollowsTheFramesOnlyOnEngineTime) {
  auto& rythmer = object.Add<ProcessRythmer>();
  const auto process = std::make_shared<TimedProcess>(2);
  rythmer.ProcessManager.LaunchProcess(process);
  StepSeconds(1);
  rythmer.useEngineTime = false;
  StepSeconds(2);
  // Only the first second counts, 1 / 2 = 0.5, because the two seconds after the switch do not
  // reach the process. The tolerance allows for one frame.
  EXPECT_NEAR(process->TimePortion(), 0.5f, kFrame);
}

}  // namespace
}  // namespace framework
