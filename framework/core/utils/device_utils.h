#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/platform/device.h"
#include "framework/framework.h"

namespace framework {

NAMED_ENUM(DeviceType, int, Phone, Tablet);

namespace DeviceUtils {

float DeviceDiagonalSizeInInches();
/// A tablet is both large and squarish.
DeviceType GetDeviceType();

}  // namespace DeviceUtils

/// The system's own figures for the display.
namespace DisplayMetricsAndroid {

/// Read once, on first use.
const DisplayMetrics& Metrics();
/// Judges by size alone.
bool IsTablet();

}  // namespace DisplayMetricsAndroid

namespace VibrationUtils {

void Vibrate(int milliseconds = 400);
/// Milliseconds of rest and of vibration in turn. It goes on at the index `repeat`, unless that is -1.
void Vibrate(const std::vector<int>& pattern, int repeat);
bool HasVibrator();
void Cancel();

}  // namespace VibrationUtils
}  // namespace framework
