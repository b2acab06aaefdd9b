#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "game/data/prelude.h"

// Reads of a designer's value that also check its sense. Each throws `DataError`.
namespace game {

template <class Number>
Number NotNegative(const Json& json) {
  const auto value = json.As<Number>();
  if (value < 0) json.Fail("must not be negative");
  return value;
}

template <class Number>
Number Positive(const Json& json) {
  const auto value = json.As<Number>();
  if (value <= 0) json.Fail("must be above 0");
  return value;
}

template <class Number>
Number Within(const Json& json, Number min, Number max) {
  const auto value = json.As<Number>();
  if (value < min || value > max) json.Fail(fmt::format("must be from {} to {}", min, max));
  return value;
}

template <NamedEnum E>
E NotNone(const Json& json) {
  const auto value = json.As<E>();
  if (value == E::None) json.Fail("must not be None");
  return value;
}

/// For a value that its place in the table, or another table, already settles.
template <class T>
T Exactly(const Json& json, const T& expected) {
  if (json.As<T>() != expected) json.Fail(fmt::format("must be {}", expected));
  return expected;
}

inline std::string Words(const Json& json) {
  std::string text = json.As<std::string>();
  if (text.empty()) json.Fail("must not be empty");
  return text;
}

template <class Read>
auto ReadList(const Json& json, Read read) {
  std::vector<decltype(read(json))> list;
  for (const Json& item : json.Items()) list.push_back(read(item));
  return list;
}

/// An object whose keys are names of an enumeration.
template <NamedEnum Key, class Read>
auto ReadEnumMap(const Json& json, Read read) {
  std::map<Key, decltype(read(json))> map;
  for (const auto& [name, value] : json.Members()) {
    const std::optional<Key> key = EnumFromName<Key>(name);
    if (!key) value.Fail("unknown name \"" + name + "\"");
    map.emplace(*key, read(value));
  }
  return map;
}

/// The same, with a key for every value but `None`.
template <NamedEnum Key, class Read>
auto ReadFullEnumMap(const Json& json, Read read) {
  for (const std::string_view name : enumNames<Key>) {
    if (name != "None" && !json.Has(name)) json.Fail(fmt::format("missing key \"{}\"", name));
  }
  return ReadEnumMap<Key>(json, read);
}

}  // namespace game
