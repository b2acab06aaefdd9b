/*
 * Does arithmetic on whole numbers of any length with OpenSSL's BIGNUM. Each result goes into a
 * fresh number, which `Number::From` makes, has a callback fill in, and hands over as a shared
 * pointer, so operands stay unchanged. A failed library call throws, and operands that the library
 * would refuse are ruled out beforehand.
 */
#include "engine/codec/big_integer.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

#include <openssl/bn.h>

namespace engine {
namespace {

/// With valid operands the library fails only for lack of memory.
template <class Result>
Result Checked(Result result) {
  // Serves both kinds of result, a null pointer and a status of 0.
  if (!result) throw std::bad_alloc();
  return result;
}

/// Working space for one operation.
auto Scratch() { return std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)>(Checked(BN_CTX_new()), BN_CTX_free); }

}  // namespace

struct BigInteger::Number {
  /// A new number, which `compute` fills in.
  template <class Compute>
  static BigInteger From(Compute compute) {
    // Owned before `compute` runs, so the number is freed if that throws.
    const auto number = std::make_shared<Number>();
    Checked(compute(number->value));
    return BigInteger(number);
  }

  Number() = default;
  // A copy would free the same BIGNUM twice.
  Number(const Number&) = delete;
  ~Number() { BN_free(value); }

  BIGNUM* const value = Checked(BN_new());
};

// The text is an optional minus and digits, which `Parse` accepts, so there is a value to take.
// The smallest `int64_t` needs no special case this way.
BigInteger::BigInteger(std::int64_t value) : BigInteger(*Parse(std::to_string(value))) {}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  // Takes off one minus sign at most: "-5" passes, while "-", "--5" and "+5" are refused.
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
  // `BN_dec2bn` stops quietly at the first character that is no digit, hence the check above. It
  // fills the number it is given, as the pointer is not null.
  return Number::From([&](BIGNUM* result) { return BN_dec2bn(&result, std::string(text).c_str()); });
}

BigInteger BigInteger::operator+(const BigInteger& other) const {
  return Number::From([&](BIGNUM* sum) { return BN_add(sum, _number->value, other._number->value); });
}

BigInteger BigInteger::operator-(const BigInteger& other) const {
  return Number::From([&](BIGNUM* rest) { return BN_sub(rest, _number->value, other._number->value); });
}

BigInteger BigInteger::operator*(const BigInteger& other) const {
  return Number::From([&](BIGNUM* product) {
    // The working space lives until the end of the full expression, and so outlasts the call.
    return BN_mul(product, _number->value, other._number->value, Scratch().get());
  });
}

BigInteger BigInteger::operator/(const BigInteger& divisor) const {
  // Without this test, `Checked` would report a zero divisor as a lack of memory.
  if (BN_is_zero(divisor._number->value)) throw std::domain_error("division by zero");
  return Number::From([&](BIGNUM* quotient) {
    // The remainder is not asked for. The quotient is cut towards zero: -7 / 2 gives -3.
    return BN_div(quotient, nullptr, _number->value, divisor._number->value, Scratch().get());
  });
}

BigInteger BigInteger::Pow(unsigned exponent) const {
  return Number::From([&](BIGNUM* power) {
    return BN_exp(power, _number->value, BigInteger(exponent)._number->value, Scratch().get());
  });
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
  return BN_cmp(_number->value, other._number->value) <=> 0;
}

std::string BigInteger::ToString() const {
  const auto release = [](char* text) { OPENSSL_free(text); };
  // The string is copied into the result before the temporary owner frees OpenSSL's buffer.
  return std::unique_ptr<char, decltype(release)>(Checked(BN_bn2dec(_number->value))).get();
}

// A number beyond the range of `double` comes out as infinity, with its sign.
double BigInteger::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }

}  // namespace engine
