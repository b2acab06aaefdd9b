/*
 * Reads the game's tables from JSON into a `GameTables` and refuses bad data on the way. Each
 * loader hands `TableFile` a lambda that checks and converts one row, then checks the finished
 * list as a whole; a failure in either step throws, so no partial table is returned.
 * `LoadGameTables` runs the loaders in turn and must begin with the mimblets, because the bot
 * mimblets and both countdown draws copy fields from those rows.
 */
#include "game/data/tables/game_tables.h"
#include "game/data/tables/table_file.h"

namespace game {
namespace {

/// Every bot in town needs a name of its own.
constexpr std::size_t kMostBots = 7;

// A row's position, `ID` and kind must agree, so that a kind's number can serve as an index. The
// row at position 2, for instance, must have `ID` 2 and the kind numbered 2. Swapped or surplus
// rows fail inside the lambda, while a file that stops early passes there and is caught by
// `RequireRows`.
std::vector<RawMimblet> LoadMimblets() {
  const TableFile<RawMimblet> table("mimblets", [](const Json& row, int position) {
    const auto kind = KindAt<MimbletType>(row["MimbletType"], position);
    return RawMimblet{.ID = Exactly(row["ID"], position),
                      .MimbletType = kind,
                      .RarityType = row.Get<RarityType>("RarityType"),
                      .UnlockType = row.Get<UnlockType>("UnlockType"),
                      .Rate = WeightOf(row["Rate"], kind),
                      .BuyCost = NotNegative<int>(row["BuyCost"]),
                      .Money = NotNegative<int>(row["Money"]),
                      .SellPrice = NotNegative<int>(row["SellPrice"]),
                      .Cup = NotNegative<int>(row["Cup"]),
                      .VariantType = row.Get<VariantType>("VariantType"),
                      .Name = Words(row["Name"]),
                      .Reward = NotNegative<int>(row["Reward"])};
  });
  table.RequireRows(enumCount<MimbletType>);
  table.RequireSomeWeight(&RawMimblet::Rate);
  return table.rows;
}

// The file supplies only the kind and the bots' own `Rate`; the other fields come from the
// matching row of `mimblets`, so the two tables cannot disagree. `KindAt` runs before the lookup,
// so a misplaced kind is reported before any row is taken.
std::vector<RawBotMimblet> LoadBotMimblets(const RawMimbletData& mimblets) {
  const TableFile<RawBotMimblet> table("bot_mimblets", [&](const Json& row, int position) {
    const RawMimblet& raw = mimblets.Row(KindAt<MimbletType>(row["MimbletType"], position));
    return RawBotMimblet{.ID = raw.ID,
                         .MimbletType = raw.MimbletType,
                         .RarityType = raw.RarityType,
                         .Rate = WeightOf(row["Rate"], raw.MimbletType),
                         .VariantType = raw.VariantType,
                         .Name = raw.Name};
  });
  table.RequireRows(enumCount<MimbletType>);
  table.RequireSomeWeight(&RawBotMimblet::Rate);
  return table.rows;
}

// Unlike the tables read by position, this one may list just some kinds, in any order. `None` is
// refused outright instead of being held to a weight of 0.
std::vector<MimbletLegendInfo> LoadCountdownDraw(std::string_view name, const RawMimbletData& mimblets) {
  const TableFile<MimbletLegendInfo> table(name, [&](const Json& row, int) {
    const RawMimblet& raw = mimblets.Row(NotNone<MimbletType>(row["MimbletType"]));
    return MimbletLegendInfo{raw.MimbletType, raw.RarityType, NotNegative<int>(row["Rate"])};
  });
  table.RequireSomeWeight(&MimbletLegendInfo::Rate);
  return table.rows;
}

std::vector<RawMimbletRateByLuck> LoadLuckTiers() {
  // Carries the luck of one row to the next. This works because the `TableFile` constructor calls
  // the lambda in row order and has finished with it when it returns.
  int lastLuck = 0;
  const TableFile<RawMimbletRateByLuck> table("luck_tiers", [&](const Json& row, int position) {
    // The first tier starts at 0, so that a luck of 0 already reaches a tier.
    const int luck = position == 0 ? Exactly(row["Luck"], 0) : row.Get<int>("Luck");
    // Equal values fail too: 0, 10, 20 passes, but 0, 10, 10 stops at the third row.
    if (position > 0 && luck <= lastLuck) row["Luck"].Fail("must be above that of the row before");
    lastLuck = luck;
    // A tier may make a rarity scarcer, but a weight cannot fall below nothing.
    const auto percent = [&](std::string_view column) { return Within(row[column], -100.0f, 10000.0f); };
    return RawMimbletRateByLuck{luck,
                                percent("CommonRate"),
                                percent("RareRate"),
                                percent("EpicRate"),
                                percent("LegendRate"),
                                percent("MythicRate")};
  });
  table.RequireAtLeast(1);
  return table.rows;
}

std::vector<RawUpgrade> LoadUpgrades() {
  // 0 means that no row has been read. The first row is then held to the range 1 to 1, where
  // `std::max` keeps 0 out; after level 1 the range is 1 to 2. Levels 1, 1, 2, 3 pass, while 1, 3
  // and 1, 2, 1 fail, so a level's rows stay together and no level is skipped.
  int level = 0;
  const TableFile<RawUpgrade> table("upgrades", [&](const Json& row, int) {
    // A row belongs to the level of the row before, or begins the next.
    level = Within(row["BaseLevel"], std::max(level, 1), level + 1);
    return RawUpgrade{.BaseLevel = level,
                      .RequireCash = NotNegative<int>(row["RequireCash"]),
                      .MimbletType = NotNone<MimbletType>(row["MimbletType"]),
                      .RequireMimbletQty = Positive<int>(row["RequireMimbletQty"]),
                      .Benefit = NotNegative<float>(row["Benefit"]),
                      .LockTime = NotNegative<int>(row["LockTime"]),
                      .Luck = NotNegative<int>(row["Luck"]),
                      .OfflineEarn = NotNegative<int>(row["OfflineEarn"])};
  });
  table.RequireAtLeast(1);
  return table.rows;
}

// `Row` and `Kind` are deduced from the member pointer, and `column` must name the same field in
// the JSON. The inner braces fill the `RawCompanion` base and the last value fills the derived
// struct's own field.
template <class Row, class Kind>
std::vector<Row> LoadCompanions(std::string_view name, std::string_view column, Kind Row::*kind) {
  const TableFile<Row> table(name, [&](const Json& row, int) {
    return Row{{.RarityType = row.Get<RarityType>("RarityType"),
                .UnlockType = row.Get<UnlockType>("UnlockType"),
                .Price = NotNegative<int>(row["Price"]),
                .ProfitBonus = NotNegative<float>(row["ProfitBonus"]),
                .SpeedBonus = NotNegative<int>(row["SpeedBonus"])},
               NotNone<Kind>(row[column])};
  });
  // Rows may come in any order, but a missing or repeated kind fails here.
  table.RequireEachOnce(kind);
  return table.rows;
}

std::vector<RawWeapon> LoadWeapons() {
  const TableFile<RawWeapon> table("weapons", [](const Json& row, int) {
    return RawWeapon{.WeaponType = NotNone<WeaponType>(row["WeaponType"]),
                     .RarityType = row.Get<RarityType>("RarityType"),
                     .UnlockType = row.Get<UnlockType>("UnlockType"),
                     .Price = NotNegative<int>(row["Price"]),
                     .Stun = NotNegative<float>(row["Stun"]),
                     .KnockBack = NotNegative<int>(row["KnockBack"])};
  });
  table.RequireEachOnce(&RawWeapon::WeaponType);
  return table.rows;
}

std::vector<RawOutfit> LoadOutfits() {
  const TableFile<RawOutfit> table("outfits", [](const Json& row, int) {
    return RawOutfit{.CharacterType = row.Get<CharacterType>("CharacterType"),
                     .UnlockType = row.Get<UnlockType>("UnlockType"),
                     .Price = NotNegative<int>(row["Price"]),
                     .Cup = NotNegative<int>(row["Cup"]),
                     .RarityType = row.Get<RarityType>("RarityType")};
  });
  table.RequireEachOnce(&RawOutfit::CharacterType);
  return table.rows;
}

std::vector<RawTreasure> LoadTreasures() {
  const TableFile<RawTreasure> table("treasures", [](const Json& row, int) {
    const auto unlock = row.Get<UnlockType>("UnlockType");
    if (unlock != UnlockType::Free && unlock != UnlockType::Video)
      row["UnlockType"].Fail("must be Free or Video");
    return RawTreasure{.ChestType = NotNone<ChestType>(row["ChestType"]),
                       .RarityType = row.Get<RarityType>("RarityType"),
                       .UnlockType = unlock,
                       .DropRate = NotNegative<int>(row["DropRate"]),
                       .Gold = NotNegative<int>(row["Gold"])};
  });
  table.RequireSomeWeight(&RawTreasure::DropRate);
  return table.rows;
}

// Ids count from 0 in the file's order, so a ladder of three rungs needs 0, 1, 2. The id check
// finds rows out of place, and the count finds a ladder that is too short or too long.
std::vector<RawReward> LoadLadder(std::string_view name, std::size_t rungs) {
  const TableFile<RawReward> table(name, [](const Json& row, int position) {
    return RawReward{Exactly(row["id"], position), NotNone<RewardType>(row["RewardType"]),
                     NotNegative<int>(row["Award"])};
  });
  table.RequireRows(rungs);
  return table.rows;
}

// Here a row is a bare string, not an object, so `Words` reads the row itself.
std::vector<RawNameAiCollection> LoadBotNames() {
  const TableFile<RawNameAiCollection> table(
      "bot_names", [](const Json& row, int) { return RawNameAiCollection{Words(row)}; });
  table.RequireAtLeast(kMostBots);
  return table.rows;
}

template <class Row, class Kind>
std::vector<Row> LoadBotWeights(std::string_view name, std::string_view column) {
  const TableFile<Row> table(name, [&](const Json& row, int position) {
    const auto kind = KindAt<Kind>(row[column], position);
    // A bot may go on foot, but a pet that is drawn must be one.
    if constexpr (std::is_same_v<Kind, PetType>) return Row{kind, WeightOf(row["Rate"], kind)};
    // For the other kinds a weight of 0 is allowed, but no row is held to it.
    return Row{kind, NotNegative<int>(row["Rate"])};
  });
  table.RequireRows(enumCount<Kind>);
  table.RequireSomeWeight(&Row::Rate);
  return table.rows;
}

}  // namespace

// `tables` is local until the end, so an exception from a loader leaves the caller with no
// half-filled result.
GameTables LoadGameTables() {
  GameTables tables;
  tables.rawMimbletData = {LoadMimblets()};
  tables.rawBotMimbletData = {LoadBotMimblets(tables.rawMimbletData)};
  tables.legendMimbletData.mimbletLegendInfos = LoadCountdownDraw("legend_mimblets", tables.rawMimbletData);
  tables.legendMimbletData.mimbletMythicInfos = LoadCountdownDraw("mythic_mimblets", tables.rawMimbletData);
  tables.rawMimbletRateByLuckData = {LoadLuckTiers()};
  tables.rawUpgradeData = {LoadUpgrades()};

  tables.rawPetData = {LoadCompanions("pets", "PetType", &RawPet::PetType)};
  tables.rawVehicleData = {LoadCompanions("vehicles", "VehicleType", &RawVehicle::VehicleType)};
  tables.rawWeaponData = {LoadWeapons()};
  tables.rawOutfitData = {LoadOutfits()};

  tables.rawTreasureData = {LoadTreasures()};
  tables.rawRewardInterData = {LoadLadder("ad_break_ladder", RawRewardInterData::kRungs)};
  tables.rawRewardRemoveData = {LoadLadder("video_board_ladder", RawRewardRemoveData::kRungs)};

  tables.rawNameAiData = {LoadBotNames()};
  tables.rawAIOutfit = {LoadBotWeights<RawAIOutfit, CharacterType>("bot_outfits", "CharacterType")};
  tables.rawAIPetData = {LoadBotWeights<RawAIPet, PetType>("bot_pets", "PetType")};
  tables.rawAIVehicle = {LoadBotWeights<RawAIVehicle, VehicleType>("bot_vehicles", "VehicleType")};
  return tables;
}

}  // namespace game
