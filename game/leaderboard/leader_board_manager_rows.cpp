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
    rows[i]->rank = isNearTop && i < place ? i + 1 : std::max(1, SaturatingAdd(rank, i - place));
  }
}

}  // namespace

void LeaderBoardManager::Rebuild() {
  if (_isPlayerRank1) {
    UpdateLeaderboardForRank1();
  } else {
    RebuildAroundPlayer();
  }
}

void LeaderBoardManager::UpdateLeaderboardForRank1() {
  const int cups = _playerEntry->cupPoints;
  _leaderboardEntries = {_playerEntry};
  AddBots(TOTAL_BOTS, cups - kMostLead, cups - kLeastLead);
  SortByCups(_leaderboardEntries);
  RankInOrder(_leaderboardEntries, 1);
}

void LeaderBoardManager::RebuildAroundPlayer() {
  GenerateBotsAroundPlayerRankImproved();
  EnsurePlayerAtFixedPosition();
  UpdateSurroundingItems();
}

void LeaderBoardManager::GenerateBotsAroundPlayerRankImproved() {
  const int cups = _playerEntry->cupPoints;
  const int above = CountOfBotsAbove();
  _leaderboardEntries.clear();
  if (cups <= 0) {
    AddBots(TOTAL_BOTS, 1, kMostBeginnerCups);
  } else {
    AddBots(above, SaturatingAdd(cups, 1), SaturatingAdd(cups, kNeighbourGap));
    AddBots(TOTAL_BOTS - above, cups - kNeighbourGap, cups - 1);
  }
  SortByCups(_leaderboardEntries);
}

void LeaderBoardManager::EnsurePlayerAtFixedPosition() {
  _leaderboardEntries.insert(_leaderboardEntries.begin() + CountOfBotsAbove(), _playerEntry);
}

void LeaderBoardManager::UpdateSurroundingItems() {
  if (_playerEntry->cupPoints > 0) return RankAround(_leaderboardEntries, _playerEntry);
  for (const auto& row : _leaderboardEntries) {
    row->rank = std::clamp(CalculatePlayerRankFromCups(row->cupPoints), kBestBeginnerRank, kLastRank - 1);
  }
  _playerEntry->rank = kLastRank;
}

void LeaderBoardManager::UpdateBotsAfterOffline(double hours) {
  for (const auto& row : _leaderboardEntries) {
    if (!row->isPlayer)
      row->cupPoints = SaturatingAdd(row->cupPoints, CalculateBotCupIncrease(row->rank, hours));
  }
  SortLeaderboard();
}

void LeaderBoardManager::SortLeaderboard() {
  TakeProfileCups();
  SortByCups(_leaderboardEntries);
  if (_playerEntry->cupPoints > 0) return RankAround(_leaderboardEntries, _playerEntry);

  std::erase(_leaderboardEntries, _playerEntry);
  RankInOrder(_leaderboardEntries, kLastRank - static_cast<int>(_leaderboardEntries.size()));
  _leaderboardEntries.push_back(_playerEntry);
}

void LeaderBoardManager::AddBots(int count, int leastCups, int mostCups) {
  for (int i = 0; i < count; ++i) {
    const int cups = std::max(1, leastCups + Random::Range(0, mostCups - leastCups + 1));
    _leaderboardEntries.push_back(
        std::make_shared<LeaderboardEntry>(GetRandomBotName(), cups, kLastRank, false));
  }
}

int LeaderBoardManager::CountOfBotsAbove() const {
  if (_playerEntry->cupPoints <= 0) return TOTAL_BOTS;
  return std::clamp(_playerEntry->rank, 1, PLAYER_POSITION) - 1;
}

}  // namespace game
