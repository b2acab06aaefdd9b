/*
 * Checks that touches arriving faster than frames are held back and handed out one phase per
 * frame, so a quick tap is not lost, and that a lifted finger then disappears.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, TwoTapsWithinOneFrameAreBothSeen) {
  Input input;
  for (int tap = 0; tap < 2; ++tap) {
    input.PressFinger(7, {10, 10});
    input.LiftFinger(7, {10, 10});
  }
  for (const TouchPhase phase :
       {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches().front().phase, phase);
  }
  input.BeginFrame();
  EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace engine
