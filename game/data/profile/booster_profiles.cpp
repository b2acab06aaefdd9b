#include "game/data/profile/booster_profiles.h"

#include "engine/platform/preferences.h"
#include "game/data/profile/item_count.h"
#include "game/data/profile/player_pref_key.h"

namespace game {

void BoosterProfiles::ChangeShield(int value) { ChangeItemCount<ShieldEvent>(shield, value); }

void BoosterProfiles::ChangeMagicKey(int value) { ChangeItemCount<MagicKeyEvent>(magicKey, value); }

void BoosterProfiles::Load() {
  const auto& store = Use<Preferences>();
  shield = store.GetInt(PlayerPrefKey::SHIELD);
  magicKey = store.GetInt(PlayerPrefKey::MAGIC_KEY);
  timeX2Gold = store.GetFloat(PlayerPrefKey::TIME_X2GOLD);
  timeFreezeAI = store.GetFloat(PlayerPrefKey::TIME_FREEZE_AI);
}

void BoosterProfiles::Save() const {
  auto& store = Use<Preferences>();
  store.SetInt(PlayerPrefKey::SHIELD, shield);
  store.SetInt(PlayerPrefKey::MAGIC_KEY, magicKey);
  store.SetFloat(PlayerPrefKey::TIME_X2GOLD, timeX2Gold);
  store.SetFloat(PlayerPrefKey::TIME_FREEZE_AI, timeFreezeAI);
}

}  // namespace game
