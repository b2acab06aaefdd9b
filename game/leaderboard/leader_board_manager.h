#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/fwd.h"
#include "game/leaderboard/leaderboard_entry.h"
#include "game/leaderboard/leaderboard_ranks.h"

namespace game {

/// The leaderboard, which has no server: the player's cups give a rank, and thirty bots are made up around
/// it.
class LeaderBoardManager : public Component {
 public:
  static constexpr int RANK1_REVERT_HOURS = 8;
  static constexpr int BOTS_ABOVE_PLAYER = 20;
  static constexpr int BOTS_BELOW_PLAYER = 10;
  static constexpr int TOTAL_BOTS = BOTS_ABOVE_PLAYER + BOTS_BELOW_PLAYER;
  /// Counted from 1, for a player who is not among the best twenty.
  static constexpr int PLAYER_POSITION = BOTS_ABOVE_PLAYER + 1;

  /// May be absent.
  Ref<LeaderBoardPanel> leaderboardPanel;
  /// The screen's list, which is refreshed only while it is active.
  Ref<SceneObject> leaderboardPanel1;
  /// Language codes.
  std::array<int, 12> topCountries{10, 6, 34, 14, 15, 22, 23, 30, 28, 21, 1, 42};

  /// Gives the profile that many cups, and builds the board afresh.
  void AddPlayerCups(int amount);
  /// First brings the player's row up to the profile's cups.
  const LeaderboardRows& GetLeaderboardEntriesToDisplay();
  /// The player's row as it stands, which may lag behind the profile.
  const LeaderboardEntry& PlayerEntry();
  /// Takes the stored name anew.
  void UpdatePlayerName();

  static int CalculateRankFromCup(int cup) { return CalculatePlayerRankFromCups(cup); }
  /// The flag of the device's region.
  static Sprite GetCountryFlag();
  static Sprite GetRandomBotFlag();
  static std::string GetRandomBotName();
  int GetRandomTopCountry() const;

 private:
  void OnCreate() override { CheckOfflineTime(); }
  void OnStart() override;

  void CheckOfflineTime();
  void CatchUpWithTimeAway(double hours);
  void InitializeLeaderboard();
  void UpdatePlayerRankIfNeeded();
  void TakeProfileCups();
  void SetPlayerRank1(bool isRank1);
  void LoadLeaderboard();
  void SaveLeaderboard() const;
  bool IsListShown() const;

  // The shapes of the board, in leader_board_manager_rows.cpp.
  void Rebuild();
  void RebuildAroundPlayer();
  void UpdateLeaderboardForRank1();
  void GenerateBotsAroundPlayerRankImproved();
  void EnsurePlayerAtFixedPosition();
  void UpdateSurroundingItems();
  void UpdateBotsAfterOffline(double hours);
  void SortLeaderboard();
  /// Draws their cups from a range that includes both ends; no bot has fewer than one.
  void AddBots(int count, int leastCups, int mostCups);
  int CountOfBotsAbove() const;

  LeaderboardRows leaderboardEntries;
  std::shared_ptr<LeaderboardEntry> playerEntry;
  bool isInitialized = false;
  bool isPlayerRank1 = false;
};

}  // namespace game
