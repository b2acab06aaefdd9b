/*
 * Loads and saves two small pieces of progress in the preferences, one of them under a key that
 * depends on the configured house.
 */
#include "game/data/profile/milestone_profiles.h"

#include "engine/platform/preferences.h"
#include "game/data/game_manager.h"
#include "game/data/profile/player_pref_key.h"
#include "game/data/profile/player_prefs_extension.h"

namespace game {
namespace {

// Built anew on each call, so every house id has its own flag: 3 gives House_3_Floor2Unlocked.
std::string SecondFloorKey() { return fmt::format("House_{}_Floor2Unlocked", Config().playerHouseId); }

}  // namespace

void HouseProfile::Load() { isUnlocked = PlayerPrefsExtension::GetFlag(SecondFloorKey()); }

void HouseProfile::Save() const { PlayerPrefsExtension::SetFlag(SecondFloorKey(), isUnlocked); }

void MiniEventProfile::Load() { firstCollected = Use<Preferences>().GetInt(PlayerPrefKey::FIRST_COLLECTED); }

void MiniEventProfile::Save() const {
  Use<Preferences>().SetInt(PlayerPrefKey::FIRST_COLLECTED, firstCollected);
}

}  // namespace game
