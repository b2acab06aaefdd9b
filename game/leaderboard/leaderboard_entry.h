#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

/// One row of the leaderboard.
struct LeaderboardEntry {
  std::string playerName;
  int cupPoints = 0;
  /// 1 is the best. Bots below a player without cups rank beyond 1000.
  int rank = 0;
  /// A language code, which is only stored and loaded.
  int country = 0;
  bool isPlayer = false;

  LeaderboardEntry(std::string playerName, int cupPoints, int rank, bool isPlayer)
      : playerName(std::move(playerName)), cupPoints(cupPoints), rank(rank), isPlayer(isPlayer) {}
};

/// From the top down. A row is shared with the list item that shows it.
using LeaderboardRows = std::vector<std::shared_ptr<LeaderboardEntry>>;

}  // namespace game
