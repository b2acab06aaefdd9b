#pragma once

#include <string>

namespace game::BigNumberExtension {

/// 999, 1.0K, 45.7K, 12.3M. Halves round up, and a negative number is written out in full.
std::string ToReadableString(int number, int decimalPlaces = 1);

}  // namespace game::BigNumberExtension
