#pragma once

#include <optional>
#include <string_view>

#include "game/leaderboard/leaderboard_entry.h"

/// How the leaderboard lies in the preference store.
namespace game::LeaderboardStore {

// Saved games rely on every letter of these.
inline constexpr std::string_view kInitialized = "LeaderboardInitialized";
inline constexpr std::string_view kPlayerRank = "PlayerLeaderboardRank";
inline constexpr std::string_view kPlayerCountry = "PlayerCountry";
inline constexpr std::string_view kIsPlayerRank1 = "IsPlayerRank1";
inline constexpr std::string_view kLastSessionTime = "LastSessionTime";
inline constexpr std::string_view kRank1StartTime = "Rank1StartTime";

std::string ReadPlayerName();

/// Empty when the stored count is negative or absurd.
LeaderboardRows ReadRows();
void WriteRows(const LeaderboardRows& rows);

/// Stores the present time.
void Stamp(std::string_view key);
/// None when the key holds no readable time.
std::optional<double> HoursSince(std::string_view key);

}  // namespace game::LeaderboardStore
