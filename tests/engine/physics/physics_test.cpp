/*
 * Checks sphere overlaps and raycasts against colliders whose distances are easy to work out. The
 * tests vary layers, roles, poses and sizes between queries on the same scene, so later
 * expectations depend on the earlier changes.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "tests/support/solid_ground_test.h"

namespace engine {
namespace {

using PhysicsTest = SolidGroundTest;

TEST_F(PhysicsTest, AnOverlapHeedsLayersTriggersAndItsBuffer) {
  Collider& trigger = Block({-1, 0, -1}, {1, 2, 1}, ColliderRole::Trigger);
  // With its centre at x = 2 and a radius of 0.5, the capsule begins 1.5 from the query's centre:
  // within 1.6, but beyond 1.4. Moving it to 1.8 below brings it to 1.3.
  Collider& body = Put<CapsuleCollider>({2, 1, 0}, 0.5f, 2.0f, Vec3(0), ColliderRole::Body);
  body.Object().SetLayer(6);
  std::array<Ref<Collider>, 4> hits;

  ASSERT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.6f, hits), 3);
  EXPECT_EQ(hits, (std::array<Ref<Collider>, 4>{body, floor, trigger}));
  // Three colliders overlap, but the count is limited to what fits in the buffer.
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.6f, std::span(hits).first(2)), 2);
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.6f, hits, {0}, Triggers::Ignore), 1);
  EXPECT_EQ(hits[0], &floor);
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.4f, hits, {6}), 0);
  body.Object().SetPosition({1.8f, 1, 0});
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.4f, hits, {6}), 1);
}

TEST_F(PhysicsTest, ARayFindsTheNearestSolidAsItIsPosedScaledAndSized) {
  const auto reach = [](LayerMask layers = LayerMask::All()) {
    // The direction has length 2, yet distances come out in world units. A miss is turned into -1.
    return Physics::Raycast({0, 5, 0}, {0, 0, 2}, 100, layers).value_or(RayHit{.distance = -1}).distance;
  };
  Block({-1, 0, 1}, {1, 9, 2}, ColliderRole::Trigger);
  Put<SphereCollider>({0, 5, 30}, 2.0f).Object().SetLayer(3);
  BoxCollider& box = Put<BoxCollider>({0, 5, 10}, Vec3(4, 1, 2));
  // The box's front is at 10 - 1 = 9. The block before it is a trigger, which the ray passes.
  EXPECT_NEAR(reach(), 9, 0.01f);
  EXPECT_NEAR(reach({3}), 28, 0.01f);
  EXPECT_EQ(reach({4}), -1);

  box.Object().SetLocalPose({{0, 5, 12}, FromYaw(90), {2, 1, 1}});
  Step(2);
  // The width of 4 is doubled by the scale and turned along the ray, so the front is at 12 - 4 =
  // 8. With size 1 it is 12 - 1 = 11.
  EXPECT_NEAR(reach(), 8, 0.01f);
  box.SetSize({1, 1, 1});
  EXPECT_NEAR(reach(), 11, 0.01f);
  box.SetEnabled(false);
  EXPECT_NEAR(reach(), 28, 0.01f);
}

TEST_F(PhysicsTest, RaysAreExactAllOverAWideFloor) {
  for (int i = 0; i < 2000; ++i) {
    const Vec3 target{Random::Range(-130.0f, 130.0f), 0, Random::Range(-60.0f, 60.0f)};
    // The lift of 1.1 exceeds the sphere's radius, so the origin stays at least 0.5 above the
    // floor.
    const Vec3 origin = target + (Random::InsideUnitSphere() + 1.1f * kUp) * 5.0f;
    const std::optional<RayHit> hit = Physics::Raycast(origin, target - origin, 100);
    ASSERT_TRUE(hit) << i;
    ASSERT_TRUE(IsNear(hit->point, target, 0.03f));
    ASSERT_TRUE(IsNear(hit->normal, kUp, 0.1f));
  }
}

}  // namespace
}  // namespace engine
