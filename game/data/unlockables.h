#pragma once

#include <string>

#include "engine/core/saturate.h"
#include "game/data/game_manager.h"

namespace game {

// Outfits, vehicles and pets are all unlocked by counting videos, on the map and in the panels alike.

inline const auto& UnlockedOf(CharacterType) { return Profile().outfitProfile.skinUnlocked; }
inline const auto& UnlockedOf(VehicleType) { return Profile().inventoryProfile.vehicleUnlocked; }
inline const auto& UnlockedOf(PetType) { return Profile().inventoryProfile.petUnlocked; }

inline int& VideosWatched(CharacterType kind) { return Profile().outfitProfile.skinInfoRewards[kind]; }
inline int& VideosWatched(VehicleType kind) { return Profile().inventoryProfile.vehicleInfoRewards[kind]; }
inline int& VideosWatched(PetType kind) { return Profile().inventoryProfile.petInfoRewards[kind]; }

inline std::string UnlockPlacement(CharacterType kind) { return fmt::format("watch_ads_skin_{}", kind); }
inline std::string UnlockPlacement(VehicleType kind) { return fmt::format("watch_ads_vehicle_{}", kind); }
inline std::string UnlockPlacement(PetType kind) { return fmt::format("watch_ads_pet_{}", kind); }

template <class Kind>
bool IsUnlocked(Kind kind) {
  return std::ranges::count(UnlockedOf(kind), kind) > 0;
}

/// Counts one more video, and says whether the price is now paid.
template <class Kind>
bool PayVideoToward(Kind kind, int price) {
  int& watched = VideosWatched(kind);
  watched = SaturatingAdd(watched, 1);
  return watched >= price;
}

}  // namespace game
