/*
 * Gives an enumeration its names, its count and checked conversions, all from the one list that
 * declares it. The macro turns that list into both the enumerators and a string, which the
 * templates split at compile time. The values must count up from 0 without gaps, because a value's
 * number is also its index in the tables.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include <fmt/core.h>

/// Declares, at namespace scope, an enumeration that counts up from 0 together with the names of its values.
#define NAMED_ENUM(Name, Underlying, ...) NAMED_ENUM_EXPANDED(Name, Underlying, __VA_ARGS__)
// The extra macro level lets macros among the arguments expand before `#` makes text of them. The
// `static_assert` takes the semicolon after a use.
#define NAMED_ENUM_EXPANDED(Name, Underlying, ...)                                         \
  enum class Name : Underlying { __VA_ARGS__ };                                            \
  [[maybe_unused]] constexpr std::string_view DeclaredNames(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
  DeclaredNames(value);
};

// Counts the commas, so "A, B, C" gives 3. The list must therefore not end in a comma.
template <NamedEnum E>
inline constexpr std::size_t enumCount = std::ranges::count(DeclaredNames(E{}), ',') + 1;

template <NamedEnum E>
inline constexpr auto enumNames = [] {
  std::array<std::string_view, enumCount<E>> names;
  std::string_view rest = DeclaredNames(E{});
  for (std::string_view& name : names) {
    // From "Input, Online" the first round takes "Input" and leaves ", Online", whose separators
    // the next round skips here.
    rest.remove_prefix(rest.find_first_not_of(", "));
    name = rest.substr(0, rest.find_first_of(", "));
    rest.remove_prefix(name.size());
  }
  return names;
}();

template <NamedEnum E>
inline constexpr auto enumValues = [] {
  std::array<E, enumCount<E>> values;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
  return values;
}();

template <NamedEnum E>
constexpr std::size_t IndexOf(E value) {
  return static_cast<std::size_t>(value);
}

/// False for a value that was made from a number which the enumeration does not list.
template <NamedEnum E>
constexpr bool IsDefined(E value) {
  return IndexOf(value) < enumCount<E>;
}

/// Empty for an undefined value.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  return IsDefined(value) ? enumNames<E>[IndexOf(value)] : std::string_view();
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (std::size_t i = 0; i < enumCount<E>; ++i) {
    if (enumNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromNumber(long long number) {
  // Checked before the cast, or 256 would wrap to 0 in an 8-bit enumeration and pass as valid.
  if (number < 0 || number >= static_cast<long long>(enumCount<E>)) return std::nullopt;
  return static_cast<E>(number);
}

}  // namespace engine

/// A value formats as its name.
template <engine::NamedEnum E>
struct fmt::formatter<E> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(E value, format_context& context) const {
    return fmt::format_to(context.out(), "{}", engine::NameOf(value));
  }
};
