#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/framework.h"

namespace framework::ArrayAndListExtensions {

/// Shuffles in one random cycle, so that no element stays where it was.
template <class List>
void ShuffleList(List& list) {
  for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
    std::ranges::swap(list[i], list[Random::Range(0, i)]);
  }
}

template <class Array>
void ShuffleArray(Array& array) {
  ShuffleList(array);
}

/// Appends those of the items that the list does not hold yet.
template <class List, class Items>
void AddRangeUnique(List& list, const Items& items) {
  for (const auto& item : items) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
  }
}

/// The default value for an empty list.
template <class List>
typename List::value_type RandomElement(const List& list) {
  return list.empty() ? typename List::value_type{} : Random::Pick(list);
}

}  // namespace framework::ArrayAndListExtensions

namespace framework::IListExtensions {

template <class List>
bool IsNullOrEmpty(const List& list) {
  return std::empty(list);
}

template <class List>
bool IsNullOrEmpty(List* list) {
  return !list || std::empty(*list);
}

/// "[1, 2, 3]".
template <class List>
std::string ToText(const List& list) {
  std::string text;
  std::string_view separator;
  for (const auto& item : list) text += fmt::format("{}{}", std::exchange(separator, ", "), item);
  return '[' + text + ']';
}

}  // namespace framework::IListExtensions

namespace framework::DictionaryExtenstions {

/// Whether the key was new.
template <class Map>
bool AddIfAbsent(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  return map.try_emplace(key, std::move(value)).second;
}

template <class Map>
void AddOrUpdate(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.insert_or_assign(key, std::move(value));
}

}  // namespace framework::DictionaryExtenstions
