#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/big_integer.h"
#include "framework/framework.h"

namespace framework {

enum class NumberLengthType : std::uint8_t { Short = 1, Medium, Long, VeryLong };

/// Texts for numbers of any size.
namespace NumberConverter {

/// The most digits that are written out in full.
int GetMaxLength(NumberLengthType lengthType);
/// "1,234,567" when that is short enough, otherwise "1.23 M".
std::string ToStringN0(const BigInteger& bigInt, NumberLengthType lengthType);
/// `length` is the number's count of digits. Decimals after the second are cut off, whatever `maxLength` is.
std::string FormatBigNumberToWord(int length, int maxLength, const BigInteger& number);
/// For 1000 to the power of `a`: "K", "M", "B", "T", then "AA" to "ZZ", "AAA" and so on.
std::string GetUnit(int a);

}  // namespace NumberConverter

namespace MathUtils {

/// 1 unless `p` is positive.
inline BigInteger PowBigInt(int f, int p) { return p > 0 ? BigInteger(f).Pow(p) : BigInteger(1); }

}  // namespace MathUtils
}  // namespace framework
