#pragma once

#include <vector>

#include "game/data/tables/table_rows.h"

namespace game {

/// One row per `MimbletType`, in the order of the values, `None` included.
struct RawMimbletData {
  std::vector<RawMimblet> rawMimblets;

  const RawMimblet& Row(MimbletType type) const { return rawMimblets.at(IndexOf(type)); }
};

/// One row per `MimbletType`, in the order of the values, `None` included.
struct RawBotMimbletData {
  std::vector<RawBotMimblet> rawBotMimblets;
};

/// In rising order of luck, from 0.
struct RawMimbletRateByLuckData {
  std::vector<RawMimbletRateByLuck> rawMimbletRateByLucks;
};

/// One row for every pet, in the order in which the inventory lists them.
struct RawPetData {
  std::vector<RawPet> rawPets;

  /// Null for `None` and for an undefined value.
  const RawPet* Find(PetType type) const;
};

/// One row for every vehicle, in the order in which the inventory lists them.
struct RawVehicleData {
  std::vector<RawVehicle> rawVehicles;

  /// Null for `None` and for an undefined value.
  const RawVehicle* Find(VehicleType type) const;
};

struct RawWeaponData {
  std::vector<RawWeapon> rawWeapons;
};

/// One row for every outfit, in the order in which the shop lists them.
struct RawOutfitData {
  std::vector<RawOutfit> rawOutfits;

  /// Null for an undefined value.
  const RawOutfit* Find(CharacterType type) const;
};

struct RawTreasureData {
  std::vector<RawTreasure> rawTreasures;
};

/// By level, from 1 up without a gap. The first level that has no rows is the top one.
struct RawUpgradeData {
  std::vector<RawUpgrade> rawUpgrades;
};

struct RawNameAiCollectionData {
  std::vector<RawNameAiCollection> rawNameAiCollections;
};

/// The ladder that each ad break climbs by one rung.
struct RawRewardInterData {
  static constexpr int kRungs = 5;
  std::vector<RawRewardInter> rawRewardInters;
};

/// The ladder of the board whose videos end the ad breaks.
struct RawRewardRemoveData {
  static constexpr int kRungs = 10;
  std::vector<RawRewardRemove> rawRewardRemoves;
};

// What bots wear, keep and ride: one row per value, in the order of the values, `None` included.
struct RawAIOutfitData {
  std::vector<RawAIOutfit> rawAIOutfits;
};
struct RawAIPetData {
  std::vector<RawAIPet> rawAIPets;
};
struct RawAIVehicleData {
  std::vector<RawAIVehicle> rawAIVehicles;
};

/// What the road sends when a countdown runs out.
struct LegendMimbletData {
  const RawMimbletData* rawMimbletData = nullptr;
  std::vector<MimbletLegendInfo> mimbletLegendInfos;
  std::vector<MimbletLegendInfo> mimbletMythicInfos;

  /// Authoring aids: each replaces its list by the rows of that rarity in `rawMimbletData`, if there is one.
  void ConvertLegendMimbletInfo();
  void ConvertMythicMimbletInfo();
};

/// All the designers' tables.
struct GameTables {
  RawMimbletData rawMimbletData;
  RawTreasureData rawTreasureData;
  RawPetData rawPetData;
  RawWeaponData rawWeaponData;
  RawAIOutfitData rawAIOutfit;
  RawAIVehicleData rawAIVehicle;
  RawAIPetData rawAIPetData;
  RawVehicleData rawVehicleData;
  RawOutfitData rawOutfitData;
  RawNameAiCollectionData rawNameAiData;
  RawRewardInterData rawRewardInterData;
  RawRewardRemoveData rawRewardRemoveData;
  RawBotMimbletData rawBotMimbletData;
  RawUpgradeData rawUpgradeData;
  RawMimbletRateByLuckData rawMimbletRateByLuckData;
  LegendMimbletData legendMimbletData;
};

/// Reads and checks assets/tables. Throws `DataError`.
GameTables LoadGameTables();

}  // namespace game
