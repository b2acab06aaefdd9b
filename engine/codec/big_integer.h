#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A whole number of any size.
class BigInteger {
 public:
  BigInteger(std::int64_t value = 0);
  /// From decimal digits with an optional minus sign, and nothing else.
  static std::optional<BigInteger> Parse(std::string_view text);

  BigInteger operator+(const BigInteger& other) const;
  BigInteger operator-(const BigInteger& other) const;
  BigInteger operator*(const BigInteger& other) const;
  /// Cuts off the fraction. Throws `std::domain_error` for a divisor of zero.
  BigInteger operator/(const BigInteger& divisor) const;
  BigInteger Pow(unsigned exponent) const;

  std::strong_ordering operator<=>(const BigInteger& other) const;
  bool operator==(const BigInteger& other) const { return *this <=> other == 0; }

  std::string ToString() const;
  /// The nearest double; infinite when there is none.
  double ToDouble() const;

 private:
  struct Number;

  explicit BigInteger(std::shared_ptr<const Number> number) : _number(std::move(number)) {}

  std::shared_ptr<const Number> _number;
};

}  // namespace engine
