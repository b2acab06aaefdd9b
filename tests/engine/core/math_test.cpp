/*
 * Pins down the conventions for angles: which way yaw and pitch turn, the range they read back in,
 * and how smoothing crosses 360.
 */
#include "engine/core/math.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

TEST(Math, YawTurnsClockwiseAndPositivePitchLooksDown) {
  EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
  EXPECT_FLOAT_EQ(Heading(kRight), 90);
  // The direction drops by the root of 2 over an equal horizontal length, so pitch is 45; yaw is
  // -45, read as 315.
  EXPECT_TRUE(IsNear(ToEuler(LookRotation({-1, -std::sqrt(2.0f), 1})), {45, 315, 0}));
}

TEST(Math, EulerAnglesReadBackWithin360) {
  const std::pair<Vec3, Vec3> cases[] = {
      {{20, 200, 30}, {20, 200, 30}}, {{-10, -90, -5}, {350, 270, 355}}, {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [given, read] : cases) EXPECT_TRUE(IsNear(ToEuler(FromEuler(given)), read, 0.01f));
}

TEST(Math, ASmoothedAngleTakesTheShortWayAndSettles) {
  float angle = 350, velocity = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // The short way from 350 to 10 leads up through 360, and the result is not wrapped, so it
    // settles at 370.
    angle = SmoothDampAngle(angle, 10, velocity, 0.12f, 1.0f / 60);
    ASSERT_GT(angle, 350);
    ASSERT_LT(angle, 370.01f);
  }
  EXPECT_NEAR(angle, 370, 0.01f);
}

}  // namespace
}  // namespace engine
