/*
 * Tells tablets from phones by the size of the screen, and hands vibration requests to `Haptics`.
 * One size test uses `Screen` and weighs the aspect ratio too, while the other uses the system's
 * display metrics.
 */
#include "framework/core/utils/device_utils.h"

#include "engine/core/systems.h"
#include "engine/platform/haptics.h"
#include "engine/platform/screen.h"

namespace framework {
namespace {

constexpr float kWidestTabletAspect = 1.6f;
constexpr float kLargestPhoneInches = 6.5f;
constexpr float kLargestAndroidPhoneInches = 6.6f;

// The initializer reads the display when the object is created, so later changes to the display do
// not show in `value`.
struct FirstMetrics {
  DisplayMetrics value = Use<Device>().Display();
};

float ToSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

}  // namespace

float DeviceUtils::DeviceDiagonalSizeInInches() {
  const Screen& screen = Use<Screen>();
  return Length(screen.Size()) / screen.dpi;
}

DeviceType DeviceUtils::GetDeviceType() {
  const Vec2 size = Use<Screen>().Size();
  // Dividing the longer side by the shorter makes the result independent of rotation: 2048 by 1536
  // gives 1.33 either way, which can be a tablet, and 2400 by 1080 gives 2.22, which is a phone at
  // any size.
  const float aspect = std::max(size.x, size.y) / std::min(size.x, size.y);
  const bool isTablet = aspect < kWidestTabletAspect && DeviceDiagonalSizeInInches() > kLargestPhoneInches;
  return isTablet ? DeviceType::Tablet : DeviceType::Phone;
}

const DisplayMetrics& DisplayMetricsAndroid::Metrics() { return Use<FirstMetrics>().value; }

bool DisplayMetricsAndroid::IsTablet() {
  const DisplayMetrics& metrics = Metrics();
  const float diagonal = Length(Vec2(metrics.widthPixels, metrics.heightPixels));
  return diagonal / static_cast<float>(metrics.densityDpi) > kLargestAndroidPhoneInches;
}

// A pattern opens with a rest, so a single pulse needs one of length 0 in front.
void VibrationUtils::Vibrate(int milliseconds) { Vibrate({0, milliseconds}, -1); }

void VibrationUtils::Vibrate(const std::vector<int>& pattern, int repeat) {
  std::vector<float> lengths(pattern.size());
  std::ranges::transform(pattern, lengths.begin(), ToSeconds);
  Use<Haptics>().PlayPattern(lengths, repeat);
}

bool VibrationUtils::HasVibrator() { return Use<Haptics>().HasVibrator(); }

void VibrationUtils::Cancel() { Use<Haptics>().Cancel(); }

}  // namespace framework
