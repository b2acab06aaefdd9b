/*
 * Holds the texts under which the player's progress is stored. A value is found again only if its
 * loader and its saver use the same constant with the same type of read and write. Several texts
 * differ from the name of their constant, and the text is what counts in the store.
 */
#pragma once

#include <string_view>

/// The keys of the player's progress. Saved games rely on every letter of them.
namespace game::PlayerPrefKey {

inline constexpr std::string_view LEVEL = "Level";
// A profile without this entry starts with `kStartingGold`, but a stored 0 stays 0.
inline constexpr std::string_view GOLD = "Gold";
inline constexpr std::string_view GEM = "Gem";
inline constexpr std::string_view CUP = "Cup";
// Limited on load to 1 through 1000; a missing entry reads as 1000.
inline constexpr std::string_view RANK = "Rank";
inline constexpr std::string_view GAME_LEVEL = "g_l";
inline constexpr std::string_view RATE_US = "r_u";
// Comma-separated kind numbers, one for each mimblet in the house, so a number may repeat.
inline constexpr std::string_view MIMBLETT_IN_HOUSE = "b_i_h";
inline constexpr std::string_view AVA_PLAYER = "ava_player";
inline constexpr std::string_view LATEST_MIMBLETT = "latest_mimblot";
// Comma-separated kind numbers like the inventory, but a repeated number is dropped on load.
inline constexpr std::string_view MIMBLETT_UNLOCK = "b_u";
inline constexpr std::string_view GET_MIMBLETT_RATTING = "get_mimblot_ratting";
inline constexpr std::string_view SHIELD = "shield";
inline constexpr std::string_view MAGIC_KEY = "magic_key";
inline constexpr std::string_view TIME_X2GOLD = "time_x2gold";
inline constexpr std::string_view TIME_FREEZE_AI = "time_freeze_ai";
inline constexpr std::string_view BEAR_TRAP = "bear_trap";
inline constexpr std::string_view SPIKE_TRAP = "spike_trap";
inline constexpr std::string_view GUN_TURRET = "gun_turret";
inline constexpr std::string_view PET_UNLOCKED = "pet_unlocked";
inline constexpr std::string_view PET_USE = "pet_use";
inline constexpr std::string_view VEHICLE_UNLOCKED = "vehicle_unlocked";
inline constexpr std::string_view VEHICLE_EQUIP = "vehicle_equip";
inline constexpr std::string_view BEAR_TRAP_USED = "bear_trap_used";
inline constexpr std::string_view SPIKE_TRAP_USED = "spike_trap_used";
inline constexpr std::string_view GUN_TURRET_USED = "gun_turret_used";
inline constexpr std::string_view PET_INFO_REWARDS = "pet_info_reward";
inline constexpr std::string_view VEHICLE_INFO_REWARDS = "vehicle_info_reward";
inline constexpr std::string_view FIRST_COLLECTED = "first_collected";
inline constexpr std::string_view SKIN_UNLOCKED = "skin_unlocked";
inline constexpr std::string_view SKIN_EQUIP = "skin_equip";
inline constexpr std::string_view CHOOSED_SKIN = "choosed_skin";
// Pairs of outfit number and count, so "4,2" gives outfit 4 a count of 2.
inline constexpr std::string_view SKIN_INFO_REWARDS = "skin_info_reward";
inline constexpr std::string_view PLAYER_HOUSE_LEVEL = "player_house_level";
inline constexpr std::string_view MIMBLET_UPGRADE_INFO = "mimblet_upgrade_info";
// Stored as a float, as are the next three, while the house level above is an integer.
inline constexpr std::string_view UPGRADE_PROFIT = "upgrade_profit";
inline constexpr std::string_view BONUS_LOCK_TIME = "bonus_lock_time";
inline constexpr std::string_view LUCK = "luck";
inline constexpr std::string_view OFFLINE_EARN = "offline_earn";
// The text is not spelled like the name. Changing it would orphan the entry in existing saves.
inline constexpr std::string_view FIRST_OPEN = "fist_o";
inline constexpr std::string_view FIRST_OPEN_IOS = "fist_o_ios";
inline constexpr std::string_view NO_ADS = "no_ads";

}  // namespace game::PlayerPrefKey
