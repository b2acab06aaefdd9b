#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"
#include "engine/assets/json_value.h"
#include "engine/core/random.h"
#include "framework/framework.h"

namespace framework {

template <class K, class V>
struct Pair {
  K Key{};
  V Value{};

  bool operator==(const Pair&) const = default;
};

using PairIntLong = Pair<int, std::int64_t>;

namespace GameHelper {

/// The envelope in which a list is written as JSON.
template <class T>
struct Wrapper {
  std::vector<T> Items;

  static Wrapper Read(const Json& json) { return {json["Items"].AsList<T>()}; }
  JsonValue Write() const {
    return JsonValue::Object{{"Items", JsonValue::Array(Items.begin(), Items.end())}};
  }
};

/// For lists of numbers, truth values or texts: `{"Items":[1,2]}`.
template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
  return Wrapper<T>{list}.Write().ToText(prettyPrint);
}

/// The empty text is the empty list. Anything else that `ToJson` would not write throws `DataError`.
template <class T>
std::vector<T> FromJson(std::string_view text) {
  if (text.empty()) return {};
  return Wrapper<T>::Read(Json::Parse(text, "a list")).Items;
}

/// Swaps each element in turn with any one of the list.
template <class T>
std::vector<T>& MixElementList(std::vector<T>& list) {
  for (auto&& element : list)
    std::ranges::swap(element, list[Random::Range(0, static_cast<int>(list.size()))]);
  return list;
}

inline std::vector<std::string>& MixStringList(std::vector<std::string>& list) {
  return MixElementList(list);
}

/// Mixes both lists and gives "prefix suffix" for each prefix. Too few suffixes throw
/// `std::invalid_argument`.
std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix,
                                          std::vector<std::string>& suffixes);

/// Takes a value from the range `from1`..`to1` to the range `from2`..`to2`, and beyond.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

/// `source` without `value` at its end.
std::string TrimEnd(std::string_view source, std::string_view value);

}  // namespace GameHelper
}  // namespace framework
