#pragma once

#include <map>

#include "game/data/enums.h"

namespace game {

/// Gives `filler` to every value of the enumeration that has no entry, and says how many those were.
template <NamedEnum Key, class Value>
int AddMissingKeys(std::map<Key, Value>& map, const Value& filler) {
  int added = 0;
  for (const Key key : enumValues<Key>) added += map.try_emplace(key, filler).second;
  return added;
}

}  // namespace game
