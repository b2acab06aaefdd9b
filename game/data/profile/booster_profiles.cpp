/*
 * Moves the item counts and the remaining booster times between memory and the preferences. Count
 * changes go through ChangeItemCount, so listeners hear the new total at once, but the store sees
 * it only on Save. Load needs a GameManager, because Config supplies the time limits.
 */
#include "game/data/profile/booster_profiles.h"

#include "engine/platform/preferences.h"
#include "game/data/game_manager.h"
#include "game/data/profile/item_count.h"
#include "game/data/profile/player_pref_key.h"
#include "game/data/profile/player_prefs_extension.h"

namespace game {

// Taking 3 from 2 shields leaves 0, and the event carries that 0.
void BoosterProfiles::ChangeShield(int value) { ChangeItemCount<ShieldEvent>(shield, value); }

void BoosterProfiles::ChangeMagicKey(int value) { ChangeItemCount<MagicKeyEvent>(magicKey, value); }

void BoosterProfiles::Load() {
  using namespace PlayerPrefsExtension;
  shield = GetCount(PlayerPrefKey::SHIELD);
  magicKey = GetCount(PlayerPrefKey::MAGIC_KEY);
  // No booster has more time left than a video buys.
  timeX2Gold = std::min<float>(GetAmount(PlayerPrefKey::TIME_X2GOLD), Config().timeX2Gold);
  // With a limit of 30, a stored 45 loads as 30 and a stored 12 stays 12.
  timeFreezeAI = std::min<float>(GetAmount(PlayerPrefKey::TIME_FREEZE_AI), Config().timeFreezeAI);
}

void BoosterProfiles::Save() const {
  auto& store = Use<Preferences>();
  store.SetInt(PlayerPrefKey::SHIELD, shield);
  store.SetInt(PlayerPrefKey::MAGIC_KEY, magicKey);
  store.SetFloat(PlayerPrefKey::TIME_X2GOLD, timeX2Gold);
  store.SetFloat(PlayerPrefKey::TIME_FREEZE_AI, timeFreezeAI);
}

}  // namespace game
