#pragma once

#include <vector>

#include "game/data/enums.h"
#include "game/data/profile/reward_counts.h"

namespace game {

/// The outfits that the player owns and wears.
class OutfitProfiles {
 public:
  /// Always holds the two starting outfits, and may hold undefined values.
  std::vector<CharacterType> skinUnlocked;
  CharacterType skinEquip = CharacterType::Default;
  RewardCounts<CharacterType> skinInfoRewards;
  /// 1 once the player has chosen a character.
  int choosedSkin = 0;

  void Load();
  void Save() const;

 private:
  void LoadSkins();
  void LoadDictionaryRewards();
  void SaveSkins() const;
  void SaveDictionaryRewards() const;
};

}  // namespace game
