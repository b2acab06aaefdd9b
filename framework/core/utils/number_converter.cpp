/*
 * Writes a `BigInteger` in full, with commas, while its digits fit the chosen limit, and otherwise
 * as a short number with a unit. The count of digits, taken without the minus sign, decides both
 * the form and the unit.
 */
#include "framework/core/utils/number_converter.h"

#include <string_view>

#include "engine/core/log.h"

namespace framework::NumberConverter {
namespace {

constexpr int kGroupSize = 3;
constexpr std::string_view kNamedUnits = "KMBT";
constexpr int kLetterCount = 26;

int DigitCount(std::string_view decimal) {
  return static_cast<int>(decimal.size()) - decimal.starts_with('-');
}

std::string Grouped(std::string decimal) {
  const int digits = DigitCount(decimal);
  const std::size_t end = decimal.size();
  // Goes from right to left, so earlier commas lie behind the next place and `end` stays usable.
  // For 1234567 they go in at 4 and then at 1. Stopping below `digits` keeps 123456 from getting a
  // leading comma.
  for (int behind = kGroupSize; behind < digits; behind += kGroupSize) decimal.insert(end - behind, ",");
  return decimal;
}

}  // namespace

int GetMaxLength(NumberLengthType lengthType) {
  switch (lengthType) {
    case NumberLengthType::Medium: return 6;
    case NumberLengthType::Long: return 9;
    case NumberLengthType::VeryLong: return 12;
    default: return 3;
  }
}

std::string ToStringN0(const BigInteger& bigInt, NumberLengthType lengthType) {
  const std::string decimal = bigInt.ToString();
  const int length = DigitCount(decimal);
  const int maxLength = GetMaxLength(lengthType);
  return length <= maxLength ? Grouped(decimal) : FormatBigNumberToWord(length, maxLength, bigInt);
}

std::string FormatBigNumberToWord(int length, int /*maxLength*/, const BigInteger& number) {
  // A length that divides evenly would pick a unit too high: 123456 has 6 digits, and 6 / 3 would
  // mean "M". Taking one off gives "K" and 123.45.
  const bool fillsLastGroup = length % kGroupSize == 0 && length > kGroupSize;
  const int unit = length / kGroupSize - fillsLastGroup;
  // Multiplying first saves two decimals from the integer division: 1234567 becomes 123, which is
  // then shown as 1.23.
  const BigInteger hundredths = number * 100 / MathUtils::PowBigInt(10, kGroupSize * unit);
  return fmt::format("{} {}", hundredths.ToDouble() / 100, GetUnit(unit));
}

std::string GetUnit(int a) {
  if (a <= 0) return "";
  if (a <= std::ssize(kNamedUnits)) return {kNamedUnits[a - 1]};
  const int index = a - 1 - static_cast<int>(kNamedUnits.size());
  // One letter is repeated, and each full round of the alphabet adds another: 5 gives "AA", 6
  // gives "BB" and 31 gives "AAA".
  return std::string(index / kLetterCount + 2, static_cast<char>('A' + index % kLetterCount));
}

}  // namespace framework::NumberConverter
