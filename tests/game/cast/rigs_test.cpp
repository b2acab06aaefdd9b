/*
 * Checks the figures' models and the animations of their shared skeleton. For each outfit the
 * first test loads the models of body, head and clothes and looks at their size and colours. The
 * motion tests set flags and blend values on a bare Animator, step time, and then read the events
 * it fired and the places of its joints. No controller is involved, so the flags stay as the test
 * leaves them.
 */
#include "content/cast/rigs.h"

#include <gmock/gmock.h>

#include "content/cast/outfit_look.h"
#include "engine/animation/animator.h"
#include "engine/models/model_data.h"
#include "tests/support/engine_test.h"

namespace content {
namespace {

using testing::ElementsAre;

TEST_F(EngineTest, EveryOutfitPaintsItsWholeFigureWithinTheBudget) {
  for (const CharacterType outfit : enumValues<CharacterType>) {
    SCOPED_TRACE(NameOf(outfit));
    const OutfitLook look(outfit);
    int triangles = 0;
    // The budget of 1150 triangles holds for the three models together.
    for (const DressedModel& piece : {look.body, look.head, look.clothes}) {
      triangles += Model::Load(piece.model).TriangleCount();
    }
    EXPECT_LT(triangles, 1150);
    for (const Part& part : Model::Load(look.body.model).Data().parts) {
      const std::string& color = part.style.top.name;
      // Parts without a colour name, pupils and cheeks needn't be in the body's materials. Other
      // names have to be among the colours of the material in their slot.
      const bool isOfTheFace = color.empty() || color == "pupil" || color == "cheek";
      EXPECT_TRUE(isOfTheFace || look.body.materials.at(part.style.slot)->Colors().contains(color)) << color;
    }
  }
}

class CharacterMotionTest : public EngineTest {
 protected:
  CharacterMotionTest() {
    animator = Make("Rig").Add<Animator>("characters/skeleton");
    animator->eventFired.Connect(animator.Get(),
                                 [this](std::string_view event) { events.emplace_back(event); });
  }

  Vec3 PlaceOf(std::string_view joint) const {
    // The last column of a joint's matrix holds its position.
    return animator->JointMatrices()[animator->GetSkeleton().Find(joint)][3];
  }

  void SetStance(PlayerAnimType stance) const {
    // Standing and moving have blends of their own, so both are set and the stance holds in either
    // state.
    for (const auto* blend : {"Blend_Idle_ID", "Blend_Move_ID"}) {
      animator->SetFloat(Animator::StringToHash(blend), IndexOf(stance));
    }
  }

  Ref<Animator> animator;
  std::vector<std::string> events;
};

TEST_F(CharacterMotionTest, ASwingEndsByItselfAndRepeatsWhileItsFlagIsSet) {
  for (const auto* flag : {"IsAttack", "IsAttack2"}) {
    events.clear();
    animator->SetBool(flag, true);
    // The flag is held long enough for a second swing to begin. Clearing it must not cut that
    // swing short, so both report their blow and their end.
    StepSeconds(0.6);
    animator->SetBool(flag, false);
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre("TakeDamage", "OnEndAttack", "TakeDamage", "OnEndAttack")) << flag;
  }
}

TEST_F(CharacterMotionTest, AHitKeepsARunnerDownUntilItsFlagClears) {
  animator->SetBool("IsMove", true);
  animator->SetBool("IsJump", true);
  // Moving and jumping stay set as well, so the hit has to win over both.
  animator->SetBool("IsHit", true);
  StepSeconds(2);
  EXPECT_THAT(events, ElementsAre("OnEndHit"));
  // The end of the hit was reported, but low hips show that the figure stays down while the flag
  // is set.
  EXPECT_LT(PlaceOf("hips").y, 0.25f);

  // A second hit may set the flag again before the animator has seen it clear. That one must end too.
  StepSeconds(1);
  EXPECT_THAT(events, ElementsAre("OnEndHit", "OnEndHit"));

  animator->SetBool("IsHit", false);
  StepSeconds(0.5);
  EXPECT_GT(PlaceOf("hips").y, 0.45f);
}

TEST_F(CharacterMotionTest, ACarrierKeepsItsHandsUpAndARiderItsSeat) {
  // IsMove remains set in the second round, so the jump is tested on a runner.
  for (const auto* flag : {"IsMove", "IsJump"}) {
    animator->SetBool(flag, true);
    SetStance(PlayerAnimType::MimbletHold);
    StepSeconds(0.5);
    // The lower of the two hands counts, so both have to be up.
    EXPECT_GT(std::min(PlaceOf("handL").y, PlaceOf("handR").y), 1.9f) << flag;

    for (const auto stance : {PlayerAnimType::DriveCar, PlayerAnimType::DriveDragon}) {
      SetStance(stance);
      Step();
      // The place is taken after one frame in the new stance. Legs that still ran would have moved
      // the knee 0.2 seconds later.
      const Vec3 knee = PlaceOf("shinL");
      StepSeconds(0.2);
      EXPECT_TRUE(IsNear(PlaceOf("shinL"), knee)) << flag;
    }
  }
}

}  // namespace
}  // namespace content
