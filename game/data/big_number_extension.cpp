#include "game/data/big_number_extension.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/systems.h"
#include "engine/platform/device.h"

namespace game::BigNumberExtension {
namespace {

/// One for each power of 1000 that an int can reach.
constexpr std::array<const char*, 4> suffixes{"", "K", "M", "B"};

}  // namespace

std::string ToReadableString(int number, int decimalPlaces) {
  if (number < 1000) return std::to_string(number);

  std::size_t thousands = 0;
  std::int64_t unit = 1;
  for (; number / unit >= 1000; unit *= 1000) ++thousands;

  // In whole numbers, so that a half is exactly a half. An int has no more than nine decimals to show.
  const int decimals = std::clamp(decimalPlaces, 0, 9);
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const std::int64_t rounded = (number * scale + unit / 2) / unit;

  if (decimals == 0) return fmt::format("{}{}", rounded, suffixes[thousands]);
  return fmt::format("{}{}{:0{}}{}", rounded / scale, engine::Use<engine::Device>().decimalSeparator,
                     rounded % scale, decimals, suffixes[thousands]);
}

}  // namespace game::BigNumberExtension
