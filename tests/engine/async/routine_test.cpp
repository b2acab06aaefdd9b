/*
 * Counts how often coroutines resume under different waits, and checks what ends them. Counter's
 * routines add to one shared tick count, and the tests step the engine by hand, so each expected
 * number follows from the frames or seconds stepped.
 */
#include "engine/async/routine.h"

#include "engine/async/routine_scheduler.h"
#include "engine/platform/application.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

struct Counter : Component {
  // The loop has no exit of its own, so a tick means a finished wait, and the routine ends only
  // from outside.
  Routine Count(Wait wait) {
    for (;; ++ticks) co_await wait;
  }
  EnabledRoutine CountWhileEnabled() {
    for (;; ++ticks) co_await NextFrame();
  }
  Routine AwaitTicks(int wanted) {
    co_await Until([&] { return ticks >= wanted; });
  }
  Routine AwaitNested() {
    co_await AwaitTicks(2);
    ticks = 100;
  }
  Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  int ticks = 0;
};

struct RoutineTest : EngineTest {
  Counter& counter = Make("counter").Add<Counter>();
};

TEST_F(RoutineTest, RepeatedWaitsDoNotDrift) {
  // A 1 second wait needs 59 steps of 0.017, or 1.003 seconds. If each wait began at the late
  // frame, the lost time would add up and leave 598 ticks instead of 600.
  counter.Count(Seconds(1));
  while (Time::Now() < 600.01) engine->Step(0.017f);
  EXPECT_EQ(counter.ticks, 600);
}

TEST_F(RoutineTest, OnlyRealWaitsIgnoreTheTimeScale) {
  auto& real = Make("real").Add<Counter>();
  Time::SetScale(0);
  counter.Count(Seconds(1));
  real.Count(RealSeconds(1));
  StepSeconds(2);
  EXPECT_EQ(counter.ticks, 0);
  EXPECT_EQ(real.ticks, 2);
}

TEST_F(RoutineTest, NothingResumesWhileTheApplicationIsPaused) {
  counter.Count(Frames(2));
  Use<Application>().SetPaused(PauseReason::Covered, true);
  Step(10);
  Use<Application>().SetPaused(PauseReason::Covered, false);
  // Four frames complete two waits of two; the ten paused frames would have added five more.
  Step(4);
  EXPECT_EQ(counter.ticks, 2);
}

TEST_F(RoutineTest, ACancelledWaitEndsTheRoutine) {
  CancellationSource source;
  const Routine routine = counter.Count(Seconds(1, source.Renew()));
  Step();
  // Renewing the source cancels the token it gave out before, which the wait holds.
  source.Renew();
  StepSeconds(2);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(counter.ticks, 0);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerOrOnRequest) {
  Routine stopped = counter.Count(NextFrame());
  counter.Count(EndOfFrame());
  Step();
  stopped.Stop();
  Step();
  // Both routines tick in the first step, and only the end-of-frame one in the second: 2 + 1.
  EXPECT_EQ(counter.ticks, 3);
  counter.Object().Destroy();
  Step(2);
  EXPECT_EQ(Use<RoutineScheduler>().Count(), 0u);
}

TEST_F(RoutineTest, AnEnabledRoutineDoesNotSurviveEvenABriefDeactivation) {
  const Routine plain = counter.Count(Seconds(10));
  counter.CountWhileEnabled();
  Step();
  counter.Object().SetActive(false);
  counter.Object().SetActive(true);
  Step(3);
  EXPECT_EQ(counter.ticks, 1);
  EXPECT_TRUE(plain.IsRunning());
}

TEST_F(RoutineTest, ARoutineAwaitsAnotherThatAwaitsACondition) {
  counter.AwaitNested();
  Step(3);
  EXPECT_EQ(counter.ticks, 0);
  counter.ticks = 2;
  // One step is enough for the condition, the inner routine and the outer one to finish in turn.
  Step();
  EXPECT_EQ(counter.ticks, 100);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine) {
  expectedFaults = 1;
  counter.Throw();
  counter.Count(NextFrame());
  Step(2);
  EXPECT_EQ(counter.ticks, 2);
  EXPECT_EQ(Logged("Counter: broken"), 1);
}

}  // namespace
}  // namespace engine
