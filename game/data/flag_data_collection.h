#pragma once

#include <map>
#include <string>

#include "engine/ui/sprite.h"
#include "game/data/prelude.h"

namespace game {

/// The flags of the leaderboard. A picture is read when it is first drawn.
struct FlagDataCollection {
  /// By the country's English name.
  std::map<std::string, Sprite> FlagDictionary;
  Sprite whiteFlag;

  /// The white flag for a country that is not listed.
  Sprite GetCountryFlag(const std::string& name) const;
  /// Authoring aid: starts the list afresh.
  void GetData() { FlagDictionary.clear(); }
};

/// Reads assets/tables/flags.json. Throws `DataError`.
FlagDataCollection LoadFlags();

}  // namespace game
