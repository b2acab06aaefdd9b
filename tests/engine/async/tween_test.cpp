/*
 * Runs tweens, sequences and a timeline against a stepped clock, and checks both the values they
 * write and the order of their callbacks. Most tests animate the fixture's value on behalf of its
 * owner and collect callback names in events. Expected values are worked out from the share of the
 * duration that has passed; where no ease is set, half the time gives 0.75 of the way.
 */
#include "engine/async/tween.h"

#include <gmock/gmock.h>

#include "engine/async/timeline.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Tween Linear(float to, float seconds) {
    return Tweens::Field(&owner, value, to, seconds).SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }

  Tracked owner;
  float value = 0;
  std::vector<std::string> events;
};

TEST(EaseTest, EasesHaveTheirUsualShapes) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::OutExpo, 0.1f, 0.5f},       {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutBack, 0.5f, 1.0877f},    {Ease::OutElastic, 0.15f, 1.3536f},
      {Ease::OutBounce, 0.5f, 0.76563f}, {Ease::OutBounce, 0.2f, 0.3025f}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-4f) << NameOf(ease);
  for (const Ease ease : enumValues<Ease>) {
    // The ends are approached, not hit, so that a jump next to them would show. The tolerance
    // leaves room for steep eases: InCirc is still about 0.0045 short of 1 here.
    EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01f) << NameOf(ease);
    EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01f) << NameOf(ease);
  }
}

TEST(EaseTest, ACurveFollowsItsKeysAndSlopes) {
  // The keys are out of order on purpose of the check, and hold time, value, slope in and slope
  // out. Slope 2 at both ends from {0, 0} to {2, 4} makes a straight line, so 0.5 gives 1. Outside
  // the keys the end values hold.
  const Curve curve({{3, 0}, {0, 0, 0, 2}, {2, 4, 2, 0}});
  const Vec2 points[] = {{-1, 0}, {0.5f, 1}, {2, 4}, {2.5f, 2}, {9, 0}};
  for (const Vec2 point : points) EXPECT_NEAR(curve.Evaluate(point.x), point.y, 1e-5f) << point.x;
}

TEST_F(TweenTest, AMoveStartsFromWhereTheObjectIsAfterTheDelay) {
  SceneObject& box = Make("box");
  Tweens::Move(box, {10, 0, 0}, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  StepSeconds(0.25);
  box.SetPosition({2, 0, 0});
  EXPECT_THAT(events, ElementsAre());
  StepSeconds(0.75);
  // The start is taken when the delay ends, so it is 2, not 0. Half the second has passed, which
  // the default ease turns into 0.75: 2 + 0.75 * 8 = 8.
  EXPECT_TRUE(IsNear(box.Position(), {8, 0, 0}));
  StepSeconds(0.5);
  EXPECT_EQ(box.Position(), Vec3(10, 0, 0));
  EXPECT_THAT(events, ElementsAre("start", "end"));
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, IntegersColoursAndWholeTurnsBlend) {
  std::vector<int> counts;
  Color color;
  SceneObject& wheel = Make("wheel");
  Tweens::Value(&owner, 3, 1, 4 * kFrame, [&](int n) { counts.push_back(n); }).SetEase(Ease::Linear);
  Tweens::Field(&owner, color, kBlack, 1);
  Tweens::LocalTurn(wheel, {0, 360, 0}, 1);
  StepSeconds(0.5);
  // The four frames give 2.5, 2, 1.5 and 1, and halves round up.
  EXPECT_THAT(counts, ElementsAre(3, 2, 2, 1));
  EXPECT_NEAR(color.g, 0.25f, 1e-4f);
  // 0.75 of 360 degrees is 270, which faces left. Blending by the shortest rotation would not turn
  // the wheel at all, since both ends are the same orientation.
  EXPECT_TRUE(IsNear(wheel.Forward(), -kRight));
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
  const Tween yoyo = Linear(4, 1).SetLoops(2, LoopType::Yoyo);
  StepSeconds(1.25);
  // The second lap runs back from 4, and a quarter of it is over.
  EXPECT_NEAR(value, 3, 1e-3f);
  StepSeconds(0.75);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(yoyo.IsActive());

  const Tween endless = Linear(4, 1).SetLoops(Tween::kForever);
  StepSeconds(5.25);
  EXPECT_NEAR(value, 1, 1e-3f);
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, NoDurationEndsInTheNextFrame) {
  Linear(5, 0).OnComplete(Note("end"));
  // An endless tween without a duration must not keep the frame busy with laps; it has to let the
  // step return.
  Tweens::Progress(&owner, 0, [](float progress) { EXPECT_EQ(progress, 1); }).SetLoops(Tween::kForever);
  Sequence(&owner).OnComplete(Note("empty sequence"));
  Step();
  EXPECT_EQ(value, 5);
  EXPECT_THAT(events, ElementsAre("end", "empty sequence"));
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameStandsStill) {
  Time::SetScale(0);
  Linear(1, 0.1f);
  Tweens::DelayedCall(&owner, 0.5f, Note("called"));
  // The delayed call counts real time, and 30 frames make its half second.
  Step(29);
  EXPECT_THAT(events, ElementsAre());
  Step();
  EXPECT_THAT(events, ElementsAre("called"));
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, PausingAndKillingLeaveTheValueAndCompletingDoesNot) {
  const Tween tween = Linear(4, 1).SetId("fade").OnComplete(Note("killed"));
  tween.Pause();
  StepSeconds(1);
  tween.Play();
  StepSeconds(0.25);
  Tweens::KillById("fade");
  // The tween is already dead, so completing it neither moves the value to 4 nor notes "killed".
  tween.Complete();
  StepSeconds(1);
  EXPECT_NEAR(value, 1, 1e-3f);

  Linear(7, 1).OnComplete(Note("completed"));
  // The flag completes the tweens before they go, which sets the end value at once, without a
  // step.
  Tweens::KillOwnedBy(&owner, true);
  EXPECT_EQ(value, 7);
  Step();
  EXPECT_THAT(events, ElementsAre("completed"));
}

TEST_F(TweenTest, ATweenDiesWithItsOwnerAlsoInsideASequence) {
  SceneObject& box = Make("box");
  const Tween alone = Tweens::Scale(box, Vec3(2), 1).OnComplete(Note("scaled"));
  Sequence(&owner).Append(Tweens::Move(box, kUp, 1).OnComplete(Note("moved"))).AppendCallback(Note("after"));
  Step();
  box.DestroyNow();
  EXPECT_FALSE(alone.IsActive());
  StepSeconds(1);
  // The sequence belongs to owner and outlives the box: it loses the move and its callback but
  // still reaches the next part.
  EXPECT_THAT(events, ElementsAre("after"));
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderEachFromTheLastValue) {
  float other = 0;
  Sequence(&owner)
      .AppendCallback(Note("first"))
      .Append(Linear(4, 1))
      .Join(Tweens::Field(&owner, other, 1, 2))
      .AppendInterval(1)
      .AppendCallback(Note("second"))
      .Append(Linear(0, 1))
      .OnComplete(Note("end"));
  // Tweens handed to a sequence no longer count on their own.
  EXPECT_EQ(Tweens::Count(), 1u);
  StepSeconds(1);
  EXPECT_EQ(value, 4);
  EXPECT_NEAR(other, 0.75f, 1e-3f);
  StepSeconds(1.9);
  EXPECT_THAT(events, ElementsAre("first"));
  // The interval starts after the longer of the joined parts, at 2 seconds, so "second" comes at
  // 3. At 3.25 the last part is a quarter of the way from 4 to 0.
  StepSeconds(0.35);
  EXPECT_NEAR(value, 3, 1e-3f);
  StepSeconds(0.75);
  EXPECT_THAT(events, ElementsAre("first", "second", "end"));
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallsOrRunsBackwards) {
  Sequence(&owner).Append(Linear(2, 0.51f)).AppendCallback(Note("top")).SetLoops(3);
  StepSeconds(2);
  EXPECT_THAT(events, ElementsAre("top", "top", "top"));

  Sequence(&owner).Append(Linear(4, 1)).Append(Linear(8, 1)).SetLoops(2, LoopType::Yoyo);
  StepSeconds(3.5);
  // Value starts at 2 and goes to 4, then 8, a second each. The way back takes 8 to 4 and then 4
  // to 2, so 3.5 seconds is the middle of that last part.
  EXPECT_NEAR(value, 3, 1e-3f);
  StepSeconds(0.5);
  EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  Sequence(&owner)
      .AppendCallback([this] {
        Tweens::KillOwnedBy(&owner);
        // Starting this many tweens from inside a callback makes the list of tweens grow while it
        // is being updated. They wait for the next frame, hence 0 after one step and 100 after
        // two.
        for (int i = 0; i < 100; ++i) Tweens::DelayedCall(&owner, 0, [this] { ++value; });
      })
      .AppendCallback(Note("rest of the sequence"));
  Tweens::DelayedCall(&owner, 0, Note("neighbour"));
  Step();
  EXPECT_EQ(value, 0);
  Step();
  EXPECT_EQ(value, 100);
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(TweenTest, ATweenThatThrowsEndsAndTheOthersGoOn) {
  expectedFaults = 1;
  Tweens::Progress(&owner, 1, [](float) { throw std::runtime_error("broken"); });
  Linear(1, 0.1f);
  StepSeconds(0.5);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ATimelinePlaysPausesRewindsAndStopsAtItsEnd) {
  auto& timeline = Make("timeline").Add<TimelinePlayer>();
  timeline.AddTrack({.start = 1, .duration = 2, .apply = [this](float share) { value = share; }});
  timeline.stopped.Connect(&owner, Note("stopped"));
  timeline.Play();
  StepSeconds(2);
  timeline.Pause();
  StepSeconds(2);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  timeline.SetTime(0);
  // Setting the time applies the track at once, even while paused.
  EXPECT_EQ(value, 0);

  timeline.Play();
  StepSeconds(4);
  EXPECT_EQ(value, 1);
  // Reaching the end puts the clock back to 0 without applying the tracks again, so the value
  // stays at 1.
  EXPECT_EQ(timeline.CurrentTime(), 0);
  EXPECT_THAT(events, ElementsAre("stopped"));
}

}  // namespace
}  // namespace engine
