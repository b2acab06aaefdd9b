/*
 * Applies the player's luck to the weights of the mimblet kinds, and loads and saves the upgrade
 * sums. `CaculateRateByLuck` asks for the tier that `luck` has reached, picks that tier's
 * percentage for the kind's rarity and raises the kind's own rate by it. Without a tier or a
 * percentage the rate stays unchanged.
 */
#include "game/data/profile/upgrade_base_level_profiles.h"

#include <cmath>

#include "engine/core/saturate.h"
#include "engine/platform/preferences.h"
#include "game/data/game_manager.h"
#include "game/data/profile/player_pref_key.h"
#include "game/data/profile/player_prefs_extension.h"

namespace game {
namespace {

/// None for the rarities that luck does not reach.
std::optional<float> PercentFor(const RawMimbletRateByLuck& tier, RarityType rarity) {
  switch (rarity) {
    case RarityType::Common: return tier.CommonRate;
    case RarityType::Rare: return tier.RareRate;
    case RarityType::Epic: return tier.EpicRate;
    case RarityType::Legend: return tier.LegendRate;
    case RarityType::Mythic: return tier.MythicRate;
    default: return std::nullopt;
  }
}

}  // namespace

const RawMimbletRateByLuck* UpgradeBaseLevelProfiles::GetRawMimbletRateByLuck() const {
  const auto& tiers = Game().rawMimbletRateByLuckData.rawMimbletRateByLucks;
  // Written as `i + 1 < size` because `size() - 1` would wrap around for an empty table.
  for (std::size_t i = 0; i + 1 < tiers.size(); ++i) {
    // A tier includes its own luck but not the next one's. With tiers at 0, 5 and 10, a luck of
    // 4.9 gives the first, 5 the second, and 12 matches no pair and gets the last.
    if (tiers[i].Luck <= luck && luck < tiers[i + 1].Luck) return &tiers[i];
  }
  return tiers.empty() ? nullptr : &tiers.back();
}

// With 50 percent, a rate of 4 gives 1.5 * 4 = 6, and a rate of 3 gives 4.5, which rounds to 4.
int UpgradeBaseLevelProfiles::CaculateRateByLuck(const RawMimblet& raw) const {
  const RawMimbletRateByLuck* tier = GetRawMimbletRateByLuck();
  const std::optional<float> percent = tier ? PercentFor(*tier, raw.RarityType) : std::nullopt;
  if (!percent) return raw.Rate;
  // Halves go to the even neighbour.
  return SaturatingCast(std::nearbyint((*percent / 100 + 1) * static_cast<float>(raw.Rate)));
}

void UpgradeBaseLevelProfiles::Load() {
  using namespace PlayerPrefsExtension;
  // A house has at least level 1, so a missing, zero or negative entry reads as 1.
  houseLevel = std::max(1, GetCount(PlayerPrefKey::PLAYER_HOUSE_LEVEL));
  profit = GetAmount(PlayerPrefKey::UPGRADE_PROFIT);
  bonusLockTime = GetAmount(PlayerPrefKey::BONUS_LOCK_TIME);
  luck = GetAmount(PlayerPrefKey::LUCK);
  offlineEarn = GetAmount(PlayerPrefKey::OFFLINE_EARN);
}

void UpgradeBaseLevelProfiles::Save() const {
  auto& store = Use<Preferences>();
  store.SetInt(PlayerPrefKey::PLAYER_HOUSE_LEVEL, houseLevel);
  store.SetFloat(PlayerPrefKey::UPGRADE_PROFIT, profit);
  store.SetFloat(PlayerPrefKey::BONUS_LOCK_TIME, bonusLockTime);
  store.SetFloat(PlayerPrefKey::LUCK, luck);
  store.SetFloat(PlayerPrefKey::OFFLINE_EARN, offlineEarn);
}

}  // namespace game
