/*
 * Moves a character through blocks, ramps and meshes and compares its feet with positions worked
 * out from the geometry. Movement comes from direct calls to Move, mostly through Walk, which
 * splits a velocity into frames and adds a downward push. The engine isn't stepped between these
 * moves. The expected stops rest on the mover's size as the tests show it: a radius of about 0.4
 * and a height of 2.
 */
#include "engine/physics/character_mover.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "tests/support/solid_ground_test.h"

namespace engine {
namespace {

class CharacterMoverTest : public SolidGroundTest {
 protected:
  /// Pressed to the ground, as a walking character is. Says whether it stayed there.
  bool Walk(Vec3 velocity, float seconds, float dt = kFrame) {
    bool stayedGrounded = true;
    // Rounding keeps a quotient such as 1.5 / 0.1 from losing a frame to inexact floats.
    for (int frame = 0; frame < std::round(seconds / dt); ++frame) {
      mover.Move((velocity - 2.0f * kUp) * dt);
      stayedGrounded &= mover.IsGrounded();
    }
    return stayedGrounded;
  }
  Vec3 Feet() const { return mover.Object().Position(); }
  void Teleport(Vec3 feet) { mover.Object().SetPosition(feet); }

  CharacterMover& mover = Put<CharacterMover>({0, 0, 0});
};

TEST_F(CharacterMoverTest, WalksAndSlidesAlongAWall) {
  Block({-20, 0, 5}, {20, 9, 5.1f});
  EXPECT_TRUE(Walk({4, 0, 4}, 1));
  EXPECT_TRUE(IsNear(Feet(), {4, 0, 4}, 0.01f));
  EXPECT_TRUE(Walk({4, 0, 4}, 2));
  // Sideways movement goes on at full speed, 4 + 8 = 12, while z stops one radius before the wall
  // at 5.
  EXPECT_TRUE(IsNear(Feet(), {12, 0, 4.6f}, 0.02f));
}

TEST_F(CharacterMoverTest, ClimbsARampStandsOnItAndKeepsToItGoingDown) {
  Ramp({-3, 0, 2}, {3, 9, 20});
  Block({-3, 8.5f, 20}, {3, 9, 40});
  for (const float dt : {kFrame, 0.1f}) {
    EXPECT_TRUE(Walk({0, 0, 8}, 1.5f, dt));
    const Vec3 halfway = Feet();
    // The ramp rises 9 over 18 units. After 12 units the mover is 10 into it, so 5 up; the slope
    // doesn't shorten the horizontal way.
    EXPECT_TRUE(IsNear(halfway, {0, 5, 12}, 0.1f));
    std::array<Ref<Collider>, 2> hits;
    EXPECT_EQ(Physics::OverlapSphere(halfway + 0.14f * kUp, 0.28f, hits), 2) << "itself and the ramp";
    Walk({0, 0, 0}, 5, dt);
    EXPECT_TRUE(IsNear(Feet(), halfway));
    EXPECT_TRUE(Walk({0, 0, 8}, 1.5f, dt));
    EXPECT_TRUE(IsNear(Feet(), {0, 9, 24}, 0.1f));
    // Going down at 8, the ramp falls away by 4 per second, twice the push that Walk adds, so the
    // mover has to follow the ground by itself to stay grounded.
    EXPECT_TRUE(Walk({0, 0, -8}, 3, dt));
    EXPECT_TRUE(IsNear(Feet(), {0, 0, 0}, 0.1f));
  }
}

TEST_F(CharacterMoverTest, StepsOntoLowEdgesButNotHighOnesOrSteepSlopes) {
  Block({-2, 0, 2}, {2, 0.3f, 20});
  Block({8, 0, 2}, {12, 0.45f, 20});
  Ramp({18, 0, 2}, {22, 9, 7});
  for (const float speed : {1.0f, 8.0f, 20.0f}) {
    // A step of 0.3 is climbed, one of 0.45 stops the mover a radius before z = 2. The ramp climbs
    // at 61 degrees, too steep to walk; the round foot touches it at 2 - 0.4 * tan(30.5°) = 1.77.
    for (const Vec3 end : {Vec3(0, 0.3f, 8), Vec3(10, 0, 1.6f), Vec3(20, 0, 1.77f)}) {
      Teleport({end.x, 0, 0});
      Walk({0, 0, speed}, 8 / speed);
      EXPECT_TRUE(IsNear(Feet(), end, 0.05f)) << "at speed " << speed;
    }
  }
}

TEST_F(CharacterMoverTest, JumpsUpToACeilingAndFallsOffALedge) {
  Block({-2, 3, -2}, {2, 3.2f, 2});
  Walk({0, 0, 0}, kFrame);
  mover.Move({0, 5, 0});
  // The ceiling is at 3 and the mover is 2 tall, so a jump of 5 ends at 1.
  EXPECT_TRUE(IsNear(Feet(), {0, 1, 0}, 0.01f));
  EXPECT_FALSE(mover.IsGrounded());
  Teleport({0, 3.2f, 0});
  EXPECT_FALSE(Walk({4, 0, 0}, 1));
  // It leaves the edge at x = 2 after half a second and then sinks by 2 per second, to about 2.2.
  // Being pulled straight to the floor would fail here.
  EXPECT_GT(Feet().y, 1.5f);
  mover.Move({0, -50, 0});
  EXPECT_NEAR(Feet().y, 0, 0.01f);
}

TEST_F(CharacterMoverTest, NoShoveGetsItOutOfARoom) {
  // Far from the origin and full of wedges, where rounding and squeezing are at their worst.
  Block({120, 0, 50}, {120.1f, 9, 60});
  Block({130, 0, 50}, {130.1f, 9, 60});
  Block({120, 0, 49.9f}, {130, 9, 50});
  Block({120, 0, 60}, {130, 9, 60.1f});
  Block({120, 5, 50}, {130, 5.1f, 60});
  Ramp({120, 0, 52}, {123, 5, 60});
  Block({125, 0, 55}, {125.2f, 9, 67}).Object().SetEuler({0, 20, 0});
  Block({126, 1.5f, 50}, {130, 1.7f, 58}).Object().SetEuler({25, 0, 0});
  Step(2);
  // The space the feet may use: the walls moved in by about the radius, and the ceiling at 5 less
  // the height of 2, with a little slack.
  const Bounds room{{120.4f, -0.01f, 50.3f}, {129.7f, 3.05f, 59.7f}};
  Teleport({124, 0, 51});
  for (int shove = 0; shove < 3000; ++shove) {
    // One shove can be as long as the room is wide, so checking just the end of a move would let
    // it through a wall.
    mover.Move(Random::InsideUnitSphere() * 10.0f);
    ASSERT_TRUE(room.Contains(Feet())) << shove << IsNear(Feet(), room.Center()).message();
  }
}

TEST_F(CharacterMoverTest, IsPushedAsideByAWallThatAppearsOnIt) {
  for (const float z : {0.0f, 0.1f, -0.2f, 0.5f}) {
    Teleport({0, 0, z});
    BoxCollider& wall = Block({-4, 0, -0.25f}, {4, 9, 0.25f});
    Walk({0, 0, 0}, kFrame);
    EXPECT_NEAR(std::abs(Feet().z), 0.65f, 0.05f);
    // It must come out on the side where its centre was; at z = 0 either side will do.
    EXPECT_GE(Feet().z * z, 0);
    EXPECT_NEAR(Feet().y, 0, 0.02f);
    wall.SetEnabled(false);
  }
}

TEST_F(CharacterMoverTest, PassesWhatItCarriesAndLayersThatItIgnores) {
  mover.Object().SetLayer(6);
  // The load sticks out in front, yet the mover must neither bump into it nor be held back from
  // the door by it.
  mover.Object().AddChild("Load", {0, 1, 0.5f}).Add<BoxCollider>();
  SceneObject& door = Block({-4, 0, 2}, {4, 9, 3}).Object();
  Physics::SetLayersCollide(9, 6, false);
  Walk({0, 0, 8}, 1);
  EXPECT_TRUE(IsNear(Feet(), {0, 0, 1.6f}, 0.01f));
  door.SetLayer(9);
  Walk({0, 0, 8}, 1);
  EXPECT_TRUE(IsNear(Feet(), {0, 0, 9.6f}, 0.01f));
}

TEST_F(CharacterMoverTest, WalksOverAHollowMesh) {
  // The ramp's triangles are copied to x = 20, so the walk there meets just the mesh and not the
  // solid ramp that it was made from.
  Make("Hill")
      .Add<MeshCollider>(Ramp({-3, 0, 2}, {3, 4, 12}).WorldTriangles())
      .Object()
      .SetPosition({20, 0, 0});
  Teleport({20, 0, 0});
  EXPECT_TRUE(Walk({0, 0, 7}, 1));
  EXPECT_TRUE(IsNear(Feet(), {20, 2, 7}, 0.1f));
}

}  // namespace
}  // namespace engine
