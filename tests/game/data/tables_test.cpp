/*
 * Checks the game's data tables, first as they are and then with faults put in. After a launch two
 * tests compare rows with one another and with a new player's gold. The test of broken assets
 * works on a copy of the folders, changes one text at a time and expects `LoadGameData` to throw a
 * `DataError` that names the file and the key. The last test looks up flags by country.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "tests/game/data/data_test.h"

namespace game {
namespace {

using Tables = DataTest;

TEST_F(Tables, EveryKindWalksTheRoadAndIsWorthMoreThanItsPlainerVariant) {
  Launch();
  // Row 0 is left out because its rate must be 0, which the first case of the broken assets relies
  // on.
  for (const RawMimblet& row : std::span(Game().rawMimbletData.rawMimblets).subspan(1)) {
    SCOPED_TRACE(NameOf(row.MimbletType));
    EXPECT_GT(row.Rate, 0);
    EXPECT_LT(row.SellPrice, row.BuyCost);
    EXPECT_EQ(row.VariantType, VariantOf(row.MimbletType));
    EXPECT_EQ(row.RarityType, RowOf(PlainOf(row.MimbletType)).RarityType);
    if (row.VariantType == VariantType::Normal) continue;
    // The next plainer variant is found by the ID just below, so the variants of one kind must
    // have consecutive IDs, from the plain one upwards.
    const RawMimblet& plainer = RowOf(static_cast<MimbletType>(row.ID - 1));
    EXPECT_GT(row.Money, plainer.Money);
    EXPECT_GT(row.BuyCost, plainer.BuyCost);
  }
}

TEST_F(Tables, ANewPlayerCanBuyAndACollectorCanReachTheTop) {
  Launch();
  int affordable = 0;
  int cups = 0;
  for (const RawMimblet& row : Game().rawMimbletData.rawMimblets) {
    // The comparison counts as 1 or 0. The test of the rate keeps out row 0, which is not a kind
    // to buy.
    affordable += row.Rate > 0 && row.BuyCost <= Profile().Gold;
    cups += row.Cup;
  }
  EXPECT_GE(affordable, 4);
  // 2500 cups are what the first rank takes, so one mimblet of each row must be worth more than
  // that.
  EXPECT_GT(cups, 2500);
}

TEST_F(Tables, ABrokenAssetIsNamedWithItsKey) {
  // `from` is replaced at its first occurrence in the file. When it is empty, `to` becomes the
  // whole file.
  const struct {
    std::string file, from, to, message;
  } cases[] = {
      {"tables/mimblets.json", R"("Rate": 0, )", R"("Rate": 5, )", "[0].Rate: must be 0"},
      {"tables/mimblets.json", R"("Mosspuff_Golden")", R"("Toastle")",
       "[2].MimbletType: must be Mosspuff_Golden"},
      {"tables/mimblets.json", R"("Money")", R"("Coins")", "Money"},
      {"tables/bot_pets.json", R"("Rate": 0})", R"("Rate": 1})", "[0].Rate"},
      {"tables/bot_vehicles.json", R"("Rate": )", R"("Rate": -)", "[0].Rate: must not be negative"},
      {"tables/bot_names.json", "", R"(["Solo"])", "needs at least 7"},
      {"tables/ad_break_ladder.json", "", "[]", "has 0 rows"},
      {"tables/pets.json", R"("Fox")", R"("Bunny")", "needs one row for Bunny"},
      {"tables/treasures.json", R"("Wooden")", R"("None")", "[0].ChestType: must not be None"},
      {"tables/upgrades.json", R"("Mosspuff")", R"("Nobody")", "[0].MimbletType: unknown name"},
      {"tables/upgrades.json", R"("BaseLevel": 2)", R"("BaseLevel": 3)", "BaseLevel"},
      {"tables/luck_tiers.json", R"("Luck": 20)", R"("Luck": 5)", "[2].Luck"},
      {"tables/flags.json", R"("vn")", R"("atlantis")", "Vietnam"},
      {"tuning/game_config.json", R"("is_ios": false)", R"("is_ios": 0)", "is_ios"},
      {"tuning/game_config.json", R"("Epic": "#)", R"("Epic": "z)", "colorRarityDict.Epic"},
      {"tuning/game_config.json", R"("CandyCar")", R"("Tram")", "CandyCar"},
  };
  const TempFolder folder;
  for (const char* name : {"tables", "tuning"})
    std::filesystem::copy(Assets::PathOf(name), folder.PathOf(name));
  Assets::SetFolder(folder.PathOf(""));

  for (const auto& [file, from, to, message] : cases) {
    const std::string sound = folder.Read(file);
    // `from` must occur in the file: otherwise `find` gives `npos` and `replace` throws
    // `std::out_of_range`, which ends the test.
    folder.Write(file, from.empty() ? to : std::string(sound).replace(sound.find(from), from.size(), to));
    EXPECT_THAT(LoadGameData, testing::ThrowsMessage<DataError>(
                                  testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(message))));
    // Puts the file back, so that the next case meets its own fault alone.
    folder.Write(file, sound);
  }
}

TEST_F(Tables, AnUnlistedCountryGetsTheWhiteFlag) {
  const FlagDataCollection flags = LoadFlags();
  EXPECT_THAT(flags.GetCountryFlag("United States").Name(), testing::EndsWith("us.png"));
  EXPECT_EQ(flags.GetCountryFlag("Atlantis"), flags.whiteFlag);
}

}  // namespace
}  // namespace game
