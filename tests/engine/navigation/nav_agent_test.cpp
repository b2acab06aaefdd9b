/*
 * Walks agents through a small yard and checks where they end up, how fast they go and what
 * distance they report. The constructor builds the yard and its navigation surface; the tests then
 * set a destination and step the engine until the agent has arrived. A path is not ready at once
 * after a destination is set, so arrival has to take the pending state into account. Expected
 * positions follow from the blocks in the constructor.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "tests/support/solid_ground_test.h"

namespace engine {
namespace {

/// A yard with a wall that has a gate in it, a pedestal, a low carpet, and a ramp up to a balcony.
class NavAgentTest : public SolidGroundTest {
 protected:
  NavAgentTest() {
    floor.SetSize({60, 1, 60});
    Block({10, 0, -30}, {10.3f, 9, 15});
    Block({10, 0, 20}, {10.3f, 9, 30});
    // This fills the gate from z = 15 to 20 with a solid that the navigation mesh leaves out, so
    // paths lead through it.
    Block({10, 0, 15}, {10.3f, 9, 20}).shapesNavigation = false;
    Block({2, 0, -12}, {8, 3, -6});
    Block({-28, 0, -25}, {8, 0.15f, -18});
    Ramp({-20, 0, -10}, {-15, 9, 10});
    Block({-20, 8.5f, 10}, {0, 9, 25});
    Make("Surface").Add<NavMeshSurface>();
    agent.speed = 11;
  }

  Vec3 Feet() const { return agent.Object().Position(); }
  // While a path is pending, the remaining distance can't yet tell about the new destination, so
  // that is ruled out first.
  bool HasArrived() { return !agent.IsPathPending() && agent.RemainingDistance() <= agent.stoppingDistance; }
  [[nodiscard]] bool Arrives() {
    return StepUntil([&] { return HasArrived(); }, 20);
  }

  // Member initializers run before the constructor's body, so the agent is placed before the yard
  // and its surface exist.
  NavAgent& agent = Put<NavAgent>({0, 0, 0});
};

TEST_F(NavAgentTest, ReachesAnUpperFloorWithItsFeetOnTheGround) {
  agent.Object().SetPosition({-5, 0, -28});
  agent.SetDestination({-5, 9, 20});
  EXPECT_TRUE(agent.IsPathPending());
  float worstGap = 0;
  EXPECT_TRUE(StepUntil([&] {
    // The ray starts 1 above the feet, so what its length differs from 1 is the gap between feet
    // and ground.
    const float gap = std::abs(Physics::Raycast(Feet() + kUp, -kUp, 3).value().distance - 1);
    worstGap = std::max(worstGap, gap);
    return HasArrived();
  }));
  EXPECT_TRUE(IsNear(Feet(), {-5, 9, 20}));
  EXPECT_LT(worstGap, 0.2f);
  EXPECT_EQ(agent.Velocity(), Vec3(0));
  EXPECT_FALSE(agent.HasPath());

  // This lies straight below the place just reached. The agent must go back down the ramp, not
  // take itself to be there already.
  agent.SetDestination({-5, 0, 20});
  EXPECT_TRUE(Arrives());
  EXPECT_TRUE(IsNear(Feet(), {-5, 0, 20}));
}

TEST_F(NavAgentTest, SpeedsUpFacesItsWayAndStopsShort) {
  agent.acceleration = 11;
  agent.stoppingDistance = 2;
  agent.Object().SetPosition({20, 0, 20});
  agent.SetDestination({20, 0, -20});
  StepSeconds(0.5);
  // At an acceleration of 11, half a second gives 5.5. Full speed comes after 1 second and 5.5
  // units, and the next second adds 11, which is what the remaining distance below subtracts from
  // 40.
  EXPECT_TRUE(IsNear(agent.Velocity(), {0, 0, -5.5f}, 0.2f));
  StepSeconds(1.5);
  EXPECT_NEAR(agent.RemainingDistance(), 40 - 5.5f - 11, 0.3f);
  EXPECT_TRUE(IsNear(agent.Object().Forward(), -kForward, 0.01f));
  EXPECT_TRUE(Arrives());
  EXPECT_TRUE(IsNear(Feet(), {20, 0, -18.1f}, 0.1f));
}

TEST_F(NavAgentTest, TheNearestPointIsOnGroundThatCanBeReached) {
  const NavMesh& mesh = Use<NavMesh>();
  EXPECT_TRUE(IsNear(mesh.NearestPoint({0, 3, 0}, 5).value(), {0, 0, 0}));
  EXPECT_TRUE(IsNear(mesh.NearestPoint({0, 0, -20}, 5).value(), {0, 0.15f, -20}));
  EXPECT_TRUE(IsNear(mesh.NearestPoint({-17, 5, 0}, 5).value(), {-17, 4.5f, 0}, 0.01f));
  // The pedestal's sides are 3 away from its middle, so no ground lies within 2. Its top is left
  // out because no way leads up there.
  EXPECT_FALSE(mesh.NearestPoint({5, 0, -9}, 2)) << "inside the pedestal";
  EXPECT_FALSE(mesh.NearestPoint({5, 3, -9}, 2)) << "on top of it";

  agent.SetDestination({3, 3, -9});
  EXPECT_TRUE(Arrives());
  // The goal on the pedestal is replaced by the nearest ground, which keeps some clearance from
  // the side at x = 2.
  EXPECT_TRUE(IsNear(Feet(), {1.3f, 0, -9}, 0.4f));
}

TEST_F(NavAgentTest, AShovedAgentStaysOnItsSideOfAWallAndThenGoesRoundByTheGate) {
  agent.SetDestination({20, 0, 0});
  agent.SetStopped(true);
  // Freely, this would carry the agent to x = 13, beyond the wall at x = 10. Being stopped keeps
  // it from walking there itself.
  agent.Shove({13, 0, 2});
  StepSeconds(1);
  EXPECT_TRUE(IsNear(Feet(), {9.3f, 0, 2}, 0.4f));
  // The distance is measured along the path: the goal is about 11 away in a straight line, but
  // some 32 through the gate.
  EXPECT_GT(agent.RemainingDistance(), 25);
  agent.SetStopped(false);
  EXPECT_TRUE(Arrives());
  EXPECT_TRUE(IsNear(Feet(), {20, 0, 0}));
}

TEST_F(NavAgentTest, APlacedAgentGoesOnFromThereAndADisabledOneIsLeftAlone) {
  agent.SetDestination({20, 0, 0});
  StepSeconds(0.5);
  agent.Object().SetPosition({20, 2, -20});
  Step();
  EXPECT_TRUE(IsNear(Feet(), {20, 0, -20}, 0.1f));
  // The path has been planned anew from the new place, on the goal's side of the wall, where the
  // way is straight.
  EXPECT_NEAR(agent.RemainingDistance(), 20, 0.1f);

  agent.SetEnabled(false);
  agent.Object().SetPosition({0, 2, 0});
  Step();
  EXPECT_FALSE(agent.IsOnMesh());
  EXPECT_EQ(Feet(), Vec3(0, 2, 0));
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.IsOnMesh());
  // Enabling puts the agent back on the mesh, but its former destination is forgotten.
  EXPECT_FALSE(agent.HasPath());

  agent.Object().SetPosition({100, 0, 0});
  EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavAgentTest, ChasersThatAreRetargetedInEveryFrameAllCatchUp) {
  const auto anywhere = [] {
    return Vec3(Random::Range(-30.0f, 30.0f), Random::Range(0.0f, 9.0f), Random::Range(-30.0f, 30.0f));
  };
  std::vector<Ref<NavAgent>> chasers;
  for (int i = 0; i < 100; ++i) {
    chasers.push_back(Put<NavAgent>(anywhere()));
    chasers.back()->speed = 14;
  }
  for (int round = 0; round < 5; ++round) {
    agent.SetDestination(anywhere());
    for (int frame = 0; frame < 900; ++frame) {
      // A new goal in each frame must not keep putting off the path, or the chasers would never
      // set out.
      for (const Ref<NavAgent>& chaser : chasers) chaser->SetDestination(Feet());
      Step();
    }
    for (const Ref<NavAgent>& chaser : chasers)
      ASSERT_TRUE(IsNear(chaser->Object().Position(), Feet(), 0.05f));
  }
}

}  // namespace
}  // namespace engine
