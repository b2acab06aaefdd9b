/*
 * Checks the ranks worked out from cups, the board shown around the player and the copy of it in
 * the preferences. `StartWith` sets the cups, makes a new manager and gives it one frame. `Create`
 * alone stops before that frame, which shows what the manager does with the stored board on its
 * creation. `Backdate` moves stored times into the past, so hours away need no waiting.
 */
#include "game/leaderboard/leader_board_manager.h"

#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "tests/game/data/data_test.h"

namespace game {
namespace {

class LeaderBoardManagerTest : public DataTest {
 protected:
  LeaderBoardManagerTest() { Launch(); }

  /// A new game scene's manager, before its first frame.
  void Create() {
    // The old manager goes first, so what the new one knows of the last board comes from the
    // preferences.
    if (manager) manager->Object().DestroyNow();
    manager = Make("Board", [](SceneObject& object) {
                object.Add<LeaderBoardManager>();
              }).Get<LeaderBoardManager>();
  }

  // The rows belong to the current manager, so they must not be used after the next `Create`.
  const LeaderboardRows& StartWith(int cups) {
    Profile().Cup = cups;
    Create();
    Step();
    return manager->GetLeaderboardEntriesToDisplay();
  }

  static Preferences& Store() { return Use<Preferences>(); }
  static void Backdate(const char* key, double hours) {
    Store().SetString(key, Device::FormatDateTime(Time::WallNow() - hours * 3600));
  }

  Ref<LeaderBoardManager> manager;
};

TEST(LeaderboardRanks, CupsGiveTheRankOfTheHighestStepReached) {
  // The pairs sit on both sides of a step: 4 cups still give 1000 and 5 give 975, 2499 give 2 and
  // 2500 give 1. Negative cups count as none.
  const std::pair<int, int> cases[] = {{-3, 1000}, {4, 1000},  {5, 975},  {64, 598}, {65, 562},
                                       {300, 99},  {1049, 20}, {2499, 2}, {2500, 1}};
  for (const auto& [cups, rank] : cases) EXPECT_EQ(CalculatePlayerRankFromCups(cups), rank) << cups;
}

TEST(LeaderboardRanks, BotsGrowForUpToEightHoursAndHalvesRoundToEven) {
  // Over eight hours 10 gains 65, so four hours make 32.5, which rounds to the even 32. In the
  // next line half of 125 is 62.5 and becomes 62.
  EXPECT_EQ(CalculateBotCupIncrease(10, 4), 32);
  EXPECT_EQ(CalculateBotCupIncrease(1, 4), 62);
  EXPECT_EQ(CalculateBotCupIncrease(11, 4), 32);
  // 30 hours count as eight.
  EXPECT_EQ(CalculateBotCupIncrease(10, 30), 65);
  EXPECT_EQ(CalculateBotCupIncrease(863, 8), 2);
  EXPECT_EQ(CalculateBotCupIncrease(864, 8), 1);
}

TEST_F(LeaderBoardManagerTest, ThirtyBotsSurroundThePlayerAndCupsNeverRiseDownTheBoard) {
  struct Case {
    int cups, playerIndex, firstRank, mostCups, leastCups;
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  // The player's rank is the first rank plus the index: 300 cups give 79 + 20 = 99. Near the top
  // there are fewer ranks above, so at 1200 cups and rank 12 the index is 11. The row with `kMost`
  // would show an overflow if a bot were given more cups than an int can hold.
  const Case cases[] = {{1, 20, 980, 50, 1},
                        {3, 20, 980, 52, 1},
                        {300, 20, 79, 349, 251},
                        {1000, 19, 1, 1049, 951},
                        {1200, 11, 1, 1249, 1151},
                        {3000, 0, 1, 3000, 2500},
                        {kMost, 0, 1, kMost, kMost - 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cups);
    const LeaderboardRows& rows = StartWith(c.cups);
    ASSERT_EQ(rows.size(), 31u);
    for (int i = 0; i < 31; ++i) {
      EXPECT_EQ(rows[i]->rank, c.firstRank + i);
      EXPECT_EQ(rows[i]->isPlayer, i == c.playerIndex);
    }
    EXPECT_EQ(rows[c.playerIndex]->cupPoints, c.cups);
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &LeaderboardEntry::cupPoints));
    EXPECT_LE(rows.front()->cupPoints, c.mostCups);
    EXPECT_GE(rows.back()->cupPoints, c.leastCups);
  }
}

TEST_F(LeaderBoardManagerTest, APlayerWithoutCupsIsLast) {
  const LeaderboardRows& rows = StartWith(0);
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows.back()->playerName, "你");
  EXPECT_EQ(rows.back()->rank, 1000);
  for (int i = 0; i < 30; ++i) {
    const int cups = rows[i]->cupPoints;
    EXPECT_TRUE(cups >= 1 && cups <= 9 && cups >= rows[i + 1]->cupPoints);
    // Here the bots' ranks follow from their cups and can repeat. Bots with 1 to 4 cups get 999,
    // which keeps them above the player's 1000.
    EXPECT_EQ(rows[i]->rank, cups >= 8 ? 970 : cups >= 5 ? 975 : 999);
  }
}

TEST_F(LeaderBoardManagerTest, TheShownAndTheStoredBoardFollowTheProfile) {
  StartWith(300);
  // No frame runs after this, so the rows must follow the profile when they are asked for. The
  // bots made around 300 cups have at most 349, so 400 puts the player first, with rank 75 and the
  // last row at 105.
  Profile().Cup = 400;
  const LeaderboardRows& rows = manager->GetLeaderboardEntriesToDisplay();
  EXPECT_TRUE(rows[0]->isPlayer);
  EXPECT_EQ(rows[0]->rank, 75);
  EXPECT_EQ(rows[30]->rank, 105);

  Store().SetString("PlayerName", "Wren");
  manager->UpdatePlayerName();
  manager->AddPlayerCups(100);
  EXPECT_EQ(Profile().Cup, 500);
  EXPECT_EQ(Store().GetInt("PlayerLeaderboardRank"), 50);
  EXPECT_EQ(Store().GetInt("LeaderboardCount"), 31);
  // `AddPlayerCups` stores a board with the player back at index 20: rank 50 for 500 cups, and 50
  // - 20 = 30 for row 0.
  EXPECT_EQ(Store().GetString("Leaderboard_20_Name"), "Wren");
  EXPECT_EQ(Store().GetInt("Leaderboard_20_Cups"), 500);
  EXPECT_EQ(Store().GetInt("Leaderboard_20_IsPlayer"), 1);
  EXPECT_EQ(Store().GetInt("Leaderboard_0_Rank"), 30);
}

TEST_F(LeaderBoardManagerTest, BotsGrowOnlyAfterTenMinutesAway) {
  const int topCups = StartWith(1200).front()->cupPoints;
  Backdate("LastSessionTime", 9.0 / 60);
  Create();
  EXPECT_EQ(Store().GetInt("Leaderboard_0_Cups"), topCups);
  // A time that cannot be read counts as no absence, so the bots do not grow.
  Store().SetString("LastSessionTime", "last week");
  Create();
  EXPECT_EQ(Store().GetInt("Leaderboard_0_Cups"), topCups);

  Backdate("LastSessionTime", 20);
  Create();
  // 20 hours are capped at eight, for which the first rank gains 125.
  EXPECT_EQ(Store().GetInt("Leaderboard_0_Cups"), topCups + 125);
}

TEST_F(LeaderBoardManagerTest, Rank1IsStampedLostWithTheCupsAndRenewedAfterEightHours) {
  StartWith(2499);
  // 2499 + 1 reaches the 2500 cups of the first rank, and taking one away again removes the stamp.
  manager->AddPlayerCups(1);
  EXPECT_TRUE(Store().HasKey("Rank1StartTime"));
  manager->AddPlayerCups(-1);
  EXPECT_FALSE(Store().HasKey("Rank1StartTime"));
  manager->AddPlayerCups(1);

  Backdate("LastSessionTime", 1);
  Backdate("Rank1StartTime", 7);
  Create();
  EXPECT_EQ(Store().GetInt("IsPlayerRank1"), 1);

  // Written again before this creation too, so that both cases differ only in the age of the
  // stamp: seven hours keep the rank, eight end it.
  Backdate("LastSessionTime", 1);
  Backdate("Rank1StartTime", 8);
  Create();
  EXPECT_EQ(Store().GetInt("IsPlayerRank1"), 0);
  EXPECT_FALSE(Store().HasKey("Rank1StartTime"));
  // The player still has 2500 cups, so the next frame gives the first rank back with a new stamp.
  Step();
  EXPECT_EQ(Store().GetInt("IsPlayerRank1"), 1);
  EXPECT_TRUE(Store().HasKey("Rank1StartTime"));
}

TEST_F(LeaderBoardManagerTest, AnAbsurdStoredCountReadsAsAnEmptyBoard) {
  // Neither count can be a real board. Three hours away are enough for the bots to grow, so the
  // creation has reason to read the stored board, and it must still end with a normal one of 31
  // rows.
  for (const int count : {-5, 2'000'000'000}) {
    Store().SetInt("LeaderboardCount", count);
    Backdate("LastSessionTime", 3);
    EXPECT_EQ(StartWith(300).size(), 31u);
    EXPECT_EQ(Store().GetInt("LeaderboardCount"), 31);
  }
}

}  // namespace
}  // namespace game
