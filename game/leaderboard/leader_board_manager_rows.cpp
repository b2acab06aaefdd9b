/*
 * Fills the board with random bots and ranks the rows. For a player at rank 1 everything is sorted
 * and numbered from the top; otherwise bots are drawn around the player's cups, the player is
 * inserted between them, and ranks follow from the distance to that row. Time away changes the
 * cups of the rows already there, which are then sorted and ranked again.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "game/leaderboard/leader_board_manager.h"

namespace game {
namespace {

/// How many cups a neighbour has more or fewer than the player, at most.
constexpr int kNeighbourGap = 49;
/// How far behind a player of rank 1 the bots are.
constexpr int kLeastLead = 2;
constexpr int kMostLead = 500;
/// The bots around a player without cups.
constexpr int kMostBeginnerCups = 9;
constexpr int kBestBeginnerRank = 970;

void SortByCups(LeaderboardRows& rows) {
  std::ranges::stable_sort(rows, std::greater(), &LeaderboardEntry::cupPoints);
}

void RankInOrder(const LeaderboardRows& rows, int firstRank) {
  for (const auto& row : rows) row->rank = firstRank++;
}

/// Ranks the rows by their distance from the player's, except that the best twenty count from the top.
void RankAround(const LeaderboardRows& rows, const std::shared_ptr<LeaderboardEntry>& player) {
  const int place = static_cast<int>(std::ranges::find(rows, player) - rows.begin());
  const int rank = player->rank;
  const bool isNearTop = rank <= LeaderBoardManager::BOTS_ABOVE_PLAYER;
  for (int i = 0; i < std::ssize(rows); ++i) {
    // A player of rank 50 at index 20 gives index 0 rank 30 and index 22 rank 52. The lower bound
    // matters when the player's index is as high as the rank or higher.
    rows[i]->rank = isNearTop && i < place ? i + 1 : std::max(1, SaturatingAdd(rank, i - place));
  }
}

}  // namespace

void LeaderBoardManager::Rebuild() {
  if (isPlayerRank1) {
    UpdateLeaderboardForRank1();
  } else {
    RebuildAroundPlayer();
  }
}

void LeaderBoardManager::UpdateLeaderboardForRank1() {
  const int cups = playerEntry->cupPoints;
  // The player goes in first, so the stable sort keeps that row above bots with equal cups.
  leaderboardEntries = {playerEntry};
  AddBots(TOTAL_BOTS, cups - kMostLead, cups - kLeastLead);
  SortByCups(leaderboardEntries);
  RankInOrder(leaderboardEntries, 1);
}

void LeaderBoardManager::RebuildAroundPlayer() {
  GenerateBotsAroundPlayerRankImproved();
  EnsurePlayerAtFixedPosition();
  UpdateSurroundingItems();
}

void LeaderBoardManager::GenerateBotsAroundPlayerRankImproved() {
  const int cups = playerEntry->cupPoints;
  const int above = CountOfBotsAbove();
  leaderboardEntries.clear();
  if (cups <= 0) {
    AddBots(TOTAL_BOTS, 1, kMostBeginnerCups);
  } else {
    AddBots(above, SaturatingAdd(cups, 1), SaturatingAdd(cups, kNeighbourGap));
    AddBots(TOTAL_BOTS - above, cups - kNeighbourGap, cups - 1);
  }
  SortByCups(leaderboardEntries);
}

void LeaderBoardManager::EnsurePlayerAtFixedPosition() {
  // The player's cups and rank must be unchanged since the bots were drawn, or this index would
  // miss the border between the two groups.
  leaderboardEntries.insert(leaderboardEntries.begin() + CountOfBotsAbove(), playerEntry);
}

void LeaderBoardManager::UpdateSurroundingItems() {
  if (playerEntry->cupPoints > 0) return RankAround(leaderboardEntries, playerEntry);
  for (const auto& row : leaderboardEntries) {
    // Nine cups give 953, which is held to 970; five give 975; one gives 1000, which is held to
    // 999 so that the last rank stays the player's.
    row->rank = std::clamp(CalculatePlayerRankFromCups(row->cupPoints), kBestBeginnerRank, kLastRank - 1);
  }
  playerEntry->rank = kLastRank;
}

void LeaderBoardManager::UpdateBotsAfterOffline(double hours) {
  // Each gain depends on the rank held before the time away, so ranking waits until after the
  // loop.
  for (const auto& row : leaderboardEntries) {
    if (!row->isPlayer)
      row->cupPoints = SaturatingAdd(row->cupPoints, CalculateBotCupIncrease(row->rank, hours));
  }
  SortLeaderboard();
}

void LeaderBoardManager::SortLeaderboard() {
  TakeProfileCups();
  SortByCups(leaderboardEntries);
  if (playerEntry->cupPoints > 0) return RankAround(leaderboardEntries, playerEntry);

  // The player's row is taken out so that only bots are numbered: forty of them would get 960 to
  // 999.
  std::erase(leaderboardEntries, playerEntry);
  RankInOrder(leaderboardEntries, kLastRank - static_cast<int>(leaderboardEntries.size()));
  leaderboardEntries.push_back(playerEntry);
}

void LeaderBoardManager::AddBots(int count, int leastCups, int mostCups) {
  for (int i = 0; i < count; ++i) {
    // With 10 cups the group below the player is drawn from -39 to 9, and whatever falls under 1
    // becomes 1.
    const int cups = std::max(1, leastCups + Random::Range(0, mostCups - leastCups + 1));
    leaderboardEntries.push_back(
        std::make_shared<LeaderboardEntry>(GetRandomBotName(), cups, kLastRank, false));
  }
}

int LeaderBoardManager::CountOfBotsAbove() const {
  if (playerEntry->cupPoints <= 0) return TOTAL_BOTS;
  return std::clamp(playerEntry->rank, 1, PLAYER_POSITION) - 1;
}

}  // namespace game
