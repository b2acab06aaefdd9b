/*
 * Steps a small animated rig through time and compares its events, joint positions and a socketed
 * object with numbers worked out by hand. The fighter text supplies parameters, clips and states;
 * the fixture writes it to a file before it makes the rig that names it. Tests then set parameters
 * and step frames, so a change to a clip's numbers moves the expected values too.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/joint_socket.h"
#include "tests/support/model_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The rig has no joint called tail, so idle also covers a track without a joint to move. The swing
// runs on to its Close event at 1 second, although its last key is at 0.5.
constexpr std::string_view kFighter = R"({
  "parameters": {"IsMove": "Bool", "Stance": "Float", "Swing": "Trigger", "IsHit": "Bool"},
  "clips": {
    "idle": {"joints": {"body": {"move": {"wave": [1, 0, 0]}}, "tail": {"turn": [9, 0, 0]}}},
    "tall": {"joints": {"body": {"move": [0, 2, 0]}}},
    "run": {"seconds": 0.5, "events": {"Step": 0.5}, "joints": {"body": {"move": [0, 0, 4]}}},
    "swing": {"loop": false, "events": {"Open": 0.25, "Close": 1},
              "joints": {"armL": {"turn": [[0, 0, 0, 0], [0.5, 0, 0, -90]], "mirror": true}}}
  },
  "states": {"idle": {"blend": "Stance", "clips": ["idle", "tall"]}, "run": "run"},
  "transitions": [{"to": "run", "when": "IsMove", "fade": 0.5}, {"to": "idle", "when": "!IsMove"}],
  "overlay": {"states": {"none": {}, "swing": "swing"}, "transitions": [
    {"from": "none", "to": "swing", "when": "Swing"},
    {"to": "none", "atEnd": true}, {"to": "none", "when": "IsHit"}]}
})";

class AnimatorTest : public ModelTest {
 protected:
  AnimatorTest() {
    folder.Write("animations/fighter.json", kFighter);
    Define("rig", R"({"joints": {"body": {}, "armL": {"parent": "body", "at": [-1, 2, 0], "mirror": true}},
                      "animation": "fighter"})");
    animator = Make("Rig").Add<Animator>("rig");
    animator->eventFired.Connect(animator.Get(),
                                 [this](std::string_view name) { events.emplace_back(name); });
  }

  // The end of the scene would cut a swing short after `events` has gone.
  ~AnimatorTest() override { animator->eventFired.Clear(); }

  // Matrix 0 belongs to body, the rig's first joint, and column 3 holds its translation.
  static Vec3 BodyOf(Animator& posed) { return posed.JointMatrices()[0][3]; }

  Ref<Animator> animator;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, EventsComeOnTimeAndATriggerActsOnce) {
  animator->SetTrigger("Swing");
  StepSeconds(0.2);
  EXPECT_THAT(events, ElementsAre());
  StepSeconds(0.7);
  EXPECT_THAT(events, ElementsAre("Open"));
  StepSeconds(3);
  EXPECT_THAT(events, ElementsAre("Open", "Close"));

  events.clear();
  animator->SetBool("IsMove", true);
  // Run lasts 0.5 seconds and fires one event a lap, so 10 seconds give 20.
  StepSeconds(10);
  EXPECT_EQ(events, std::vector<std::string>(20, "Step"));
}

TEST_F(AnimatorTest, AClipCutShortGivesItsClosingEventOnce) {
  animator->SetTrigger("Swing");
  Step(2);
  animator->SetBool("IsHit", true);
  StepSeconds(2);
  EXPECT_THAT(events, ElementsAre("Close"));

  animator->SetBool("IsHit", false);
  animator->SetTrigger("Swing");
  StepSeconds(0.5);
  // This trigger comes in mid-swing and must not outlast the deactivation, or a new swing would
  // add events in the last two seconds.
  animator->SetTrigger("Swing");
  animator->Object().SetActive(false);
  EXPECT_THAT(events, ElementsAre("Close", "Open", "Close"));
  animator->Object().SetActive(true);
  StepSeconds(2);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(AnimatorTest, PosesBlendByADampedFloatAndFadeBetweenStates) {
  const auto easeStance = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      animator->SetFloat(Animator::StringToHash("Stance"), 1, 0.2f, kFrame);
      Step();
    }
  };
  easeStance(4);
  EXPECT_NEAR(BodyOf(*animator).y, 1, 0.2f);
  easeStance(60);
  EXPECT_TRUE(IsNear(BodyOf(*animator), {0, 2, 0}));

  animator->SetBool("IsMove", true);
  // Sixteen frames bring the 0.5 second fade to its middle: half of {0, 2, 0} plus half of {0, 0,
  // 4}.
  Step(16);
  EXPECT_TRUE(IsNear(BodyOf(*animator), {0, 1, 2}, 0.01f));
}

TEST_F(AnimatorTest, ASocketFollowsAnArmThatSwingsWhileTheBodyRuns) {
  animator->Object().SetPosition({10, 0, 0});
  SceneObject& hand = animator->Object().AddChild("Hand");
  hand.Add<JointSocket>("armR", Vec3(0, -1, 0));
  animator->SetBool("IsMove", true);
  StepSeconds(1);
  // armR mirrors armL and so sits at {1, 2, 0}. That gives 10 + 1, then 2 - 1 for the socket's
  // offset, and 4 from the run.
  EXPECT_TRUE(IsNear(hand.Position(), {11, 1, 4}));

  animator->SetTrigger("Swing");
  StepSeconds(0.75);
  // The mirrored arm turns by +90 degrees about z where armL has -90, which carries the offset {0,
  // -1, 0} to {1, 0, 0}.
  EXPECT_TRUE(IsNear(hand.Position(), {12, 2, 4}));
  EXPECT_TRUE(IsNear(hand.Up(), -kRight));
}

TEST_F(AnimatorTest, CopiesDoNotMoveInLockstep) {
  auto& copy = Make("Copy").Add<Animator>("rig");
  Step();
  EXPECT_FALSE(IsNear(BodyOf(*animator), BodyOf(copy), 0.05f));
}

}  // namespace
}  // namespace engine
