/*
 * Turns cups into a rank, and a bot's rank and time away into cups won. Both look through a table
 * for the first step that matches, so the order of the steps is part of the logic.
 */
#include "game/leaderboard/leaderboard_ranks.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

struct RankStep {
  int leastCups;
  int rank;
};

// Steps must run from the most cups to the fewest. With 1000 cups the rank is 20, while 999 fall
// through to the 850 step and give 25, so the ranks between are not given out.
constexpr RankStep kRankSteps[] = {
    {2500, 1},  {2250, 2},  {2000, 3},  {1850, 4},  {1725, 5},  {1625, 6},  {1525, 7},  {1450, 8},
    {1375, 9},  {1300, 10}, {1250, 11}, {1200, 12}, {1150, 13}, {1100, 14}, {1050, 15}, {1000, 20},
    {850, 25},  {750, 30},  {675, 35},  {600, 40},  {550, 45},  {500, 50},  {470, 55},  {450, 60},
    {435, 65},  {400, 75},  {370, 80},  {335, 90},  {300, 99},  {290, 110}, {280, 120}, {270, 129},
    {260, 138}, {250, 152}, {240, 160}, {230, 169}, {220, 182}, {210, 191}, {200, 201}, {190, 218},
    {180, 240}, {170, 258}, {165, 269}, {160, 282}, {150, 303}, {140, 320}, {130, 342}, {125, 350},
    {120, 362}, {110, 382}, {100, 398}, {90, 442},  {85, 458},  {80, 481},  {75, 502},  {70, 530},
    {65, 562},  {60, 598},  {55, 622},  {50, 654},  {45, 682},  {40, 710},  {35, 745},  {32, 776},
    {29, 795},  {26, 805},  {23, 825},  {20, 863},  {17, 885},  {14, 905},  {11, 928},  {8, 953},
    {5, 975}};

struct GrowthStep {
  int worstRank;
  /// Won over the longest time away.
  float cups;
};

// Steps must run from the best rank down, as each covers the ranks since the one before: rank 17
// uses the step for 20 and gets 50 cups. Ranks past 863 get the least growth.
constexpr GrowthStep kGrowthSteps[] = {
    {1, 125},  {2, 113}, {3, 100}, {4, 93},  {5, 87},  {6, 82},  {7, 77},  {8, 73},  {9, 69},   {10, 65},
    {11, 63},  {12, 60}, {13, 58}, {14, 55}, {15, 53}, {20, 50}, {25, 43}, {30, 38}, {35, 34},  {40, 30},
    {45, 28},  {50, 25}, {55, 24}, {65, 22}, {75, 20}, {80, 19}, {90, 17}, {99, 15}, {120, 14}, {152, 13},
    {201, 11}, {240, 9}, {303, 8}, {362, 6}, {481, 4}, {710, 3}, {863, 2}};
constexpr float kLeastGrowth = 1;

float FullGrowthOf(int rank) {
  for (const GrowthStep& step : kGrowthSteps) {
    if (rank <= step.worstRank) return step.cups;
  }
  return kLeastGrowth;
}

}  // namespace

int CalculatePlayerRankFromCups(int cups) {
  for (const RankStep& step : kRankSteps) {
    if (cups >= step.leastCups) return step.rank;
  }
  return kLastRank;
}

// A longer absence counts as the longest one. In four hours rank 17 gains 25 cups, and rank 8 has
// 36.5, which becomes 36.
int CalculateBotCupIncrease(int rank, double hoursOffline) {
  const auto share = static_cast<float>(std::min(hoursOffline / kLongestOfflineHours, 1.0));
  // Halves go to the even neighbour.
  return static_cast<int>(std::nearbyint(FullGrowthOf(rank) * share));
}

}  // namespace game
