#pragma once

namespace game {

inline constexpr int kLastRank = 1000;
inline constexpr int kCupsForRank1 = 2500;
/// Bots gain nothing for time away beyond this.
inline constexpr double kLongestOfflineHours = 8;

/// From 1 for `kCupsForRank1` cups down to `kLastRank` for fewer than five.
int CalculatePlayerRankFromCups(int cups);

/// The cups that a bot of this rank wins while the player is away.
int CalculateBotCupIncrease(int rank, double hoursOffline);

}  // namespace game
