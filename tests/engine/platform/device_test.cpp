/*
 * Checks that dates survive being written and read, and that haptic calls send the right
 * intensities to the motor at the right times. A recording motor stands in for the device, and
 * stepping the engine moves time on.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include "engine/platform/haptics.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(DeviceTest, ADateReadsBackInAnyZoneAndRubbishDoesNot) {
  // The fraction of a second is dropped by the format. The instant is 12:00 UTC, the same as 14:30
  // at +0230 below.
  EXPECT_EQ(Device::ParseDateTime(Device::FormatDateTime(1'780'315'200.7)), 1'780'315'200);
  EXPECT_EQ(Device::ParseDateTime("2026-06-01 14:30:00 +0230"), 1'780'315'200);
  for (const char* text : {"", "yesterday", "2026-13-01 12:00:00 +0000", "2026-06-01 12:00:00 +0000 or so"}) {
    EXPECT_EQ(Device::ParseDateTime(text), std::nullopt) << text;
  }
}

class HapticsTest : public EngineTest {
 protected:
  HapticsTest() {
    haptics.SetMotor(
        {.drive = [this](const Vibration& vibration) { driven.push_back(vibration.intensity); }});
  }
  // The motor's callback writes to this fixture's vector, so it is taken out before the members
  // are destroyed.
  ~HapticsTest() override { haptics.SetMotor({}); }

  Haptics& haptics = Use<Haptics>();
  std::vector<float> driven;
};

TEST_F(HapticsTest, AContinuousVibrationLastsItsTimeOrFallsBackToAPreset) {
  haptics.PlayContinuous(0.7f, 0.2f, 0.5f, HapticPreset::Success);
  StepSeconds(0.4);
  EXPECT_THAT(driven, ElementsAre(0.7f));
  StepSeconds(0.2);
  EXPECT_THAT(driven, ElementsAre(0.7f, 0));

  driven.clear();
  haptics.supportsContinuous = false;
  haptics.PlayContinuous(0.7f, 0.2f, 0.5f, HapticPreset::Success);
  StepSeconds(1);
  // Without support for continuous vibration, the preset's two pulses are played instead.
  EXPECT_THAT(driven, ElementsAre(0.3f, 0, 1, 0));
}

TEST_F(HapticsTest, APatternRepeatsUntilItIsCancelled) {
  // After a wait of 1 second, the motor runs for 0.2 and rests for 0.2, repeating from index 1
  // without the wait. At 1.5 seconds the second pulse is still on, so cancelling adds the last 0.
  haptics.PlayPattern({1, 0.2f, 0.2f}, 1);
  StepSeconds(1.5);
  haptics.Cancel();
  StepSeconds(1);
  EXPECT_THAT(driven, ElementsAre(0, 1, 0, 1, 0));
}

}  // namespace
}  // namespace engine
