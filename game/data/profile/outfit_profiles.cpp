/*
 * Moves the outfit state between memory and the preference store. `Load` and `Save` work on the
 * same four keys: two plain numbers, the list of owned outfits and the reward counts. `Save` does
 * not flush, as `PlayerProfiles::Save` does that once after every part has written.
 */
#include "game/data/profile/outfit_profiles.h"

#include "engine/core/systems.h"
#include "engine/platform/preferences.h"
#include "game/data/profile/player_pref_key.h"
#include "game/data/profile/player_prefs_extension.h"

namespace game {
namespace {

constexpr std::initializer_list<CharacterType> kStartingOutfits{CharacterType::Default,
                                                                CharacterType::GirlDefault};

// Asked only about a part that is not a number from 0 to 255. A stored name thus still loads, and
// the next save writes it as a number.
std::optional<std::uint8_t> ReadOutfitName(std::string_view name) {
  const std::optional<CharacterType> outfit = EnumFromName<CharacterType>(name);
  if (!outfit) return std::nullopt;
  return static_cast<std::uint8_t>(*outfit);
}

}  // namespace

void OutfitProfiles::Load() {
  const auto& store = Use<Preferences>();
  // A number that names no outfit falls back to `Default` here, while `skinUnlocked` keeps such
  // numbers.
  skinEquip =
      EnumFromNumber<CharacterType>(store.GetInt(PlayerPrefKey::SKIN_EQUIP)).value_or(CharacterType::Default);
  choosedSkin = store.GetInt(PlayerPrefKey::CHOOSED_SKIN);
  LoadSkins();
  LoadDictionaryRewards();
}

void OutfitProfiles::Save() const {
  auto& store = Use<Preferences>();
  store.SetInt(PlayerPrefKey::SKIN_EQUIP, static_cast<int>(skinEquip));
  store.SetInt(PlayerPrefKey::CHOOSED_SKIN, choosedSkin);
  SaveSkins();
  SaveDictionaryRewards();
}

void OutfitProfiles::LoadSkins() {
  skinUnlocked = PlayerPrefsExtension::GetKinds<CharacterType>(PlayerPrefKey::SKIN_UNLOCKED, ReadOutfitName);
  for (const CharacterType outfit : kStartingOutfits) {
    // The count stops a second copy when the stored list already has the outfit. With nothing
    // stored, the list becomes just these two.
    if (std::ranges::count(skinUnlocked, outfit) == 0) skinUnlocked.push_back(outfit);
  }
}

void OutfitProfiles::SaveSkins() const {
  PlayerPrefsExtension::SetKinds(PlayerPrefKey::SKIN_UNLOCKED, skinUnlocked);
}

void OutfitProfiles::LoadDictionaryRewards() {
  skinInfoRewards = PlayerPrefsExtension::GetCounts(PlayerPrefKey::SKIN_INFO_REWARDS, kStartingOutfits);
}

void OutfitProfiles::SaveDictionaryRewards() const {
  PlayerPrefsExtension::SetCounts(PlayerPrefKey::SKIN_INFO_REWARDS, skinInfoRewards);
}

}  // namespace game
