/*
 * Checks weighted picks against a replay of the same random draws, and a shuffle by following the
 * links it leaves.
 */
#include "framework/core/extensions/list_extensions.h"
#include "framework/core/weighted_randomizer.h"
#include "tests/support/engine_test.h"

namespace framework {
namespace {

using RandomPickTest = EngineTest;

TEST_F(RandomPickTest, EachDrawFallsToTheEntryWhoseWeightCoversIt) {
  WeightedRandomizer<char> picker(3, 7);
  for (const auto& [value, weight] : {std::pair('A', 9), {'B', 0}, {'C', 3}, {'A', 1}}) {
    picker.AddOrUpdateValue(value, weight);
  }
  std::string picked, expected;
  for (int i = 0; i < 50; ++i) picked += picker.GetRandom();
  Random::Seed(7);
  // Setting A again replaces its 9, so the weights are 1, 0 and 3. Of the draws 0 to 3, 0 falls to
  // A, the others to C and none to B.
  for (int i = 0; i < 50; ++i) expected += "ACCC"[Random::Range(0, 4)];
  EXPECT_EQ(picked, expected);
}

TEST_F(RandomPickTest, WithoutAnyWeightTheDefaultIsPicked) {
  WeightedRandomizer<int> picker;
  EXPECT_EQ(picker.GetRandom(), 0);
  picker.AddOrUpdateValue(5, 0);
  EXPECT_EQ(picker.GetRandom(), 0);
}

TEST_F(RandomPickTest, AShuffleIsOneCycle) {
  for (int round = 0; round < 20; ++round) {
    std::vector next{0, 1, 2, 3, 4, 5};
    ArrayAndListExtensions::ShuffleList(next);
    int length = 1;
    // A fixed point or a shorter cycle would lead back to 0 in fewer than 6 steps.
    for (int at = next[0]; at != 0; at = next[at]) ++length;
    EXPECT_EQ(length, 6);
  }
}

}  // namespace
}  // namespace framework
