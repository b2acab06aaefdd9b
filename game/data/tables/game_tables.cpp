/*
 * Answers lookups in the designers' tables and builds the legend and mythic lists from the mimblet
 * table. Lookups return pointers into the table's own rows, or null when no row matches.
 */
#include "game/data/tables/game_tables.h"

#include <algorithm>

namespace game {
namespace {

// Scans in order and returns the first row whose `column` equals `kind`. The pointer is valid only
// while the vector is neither resized nor replaced.
template <class Row, class Kind>
const Row* FindRow(const std::vector<Row>& rows, Kind Row::*column, Kind kind) {
  const auto found = std::ranges::find(rows, kind, column);
  return found != rows.end() ? &*found : nullptr;
}

std::vector<MimbletLegendInfo> KindsOfRarity(const RawMimbletData& table, RarityType rarity) {
  std::vector<MimbletLegendInfo> infos;
  for (const RawMimblet& row : table.rawMimblets) {
    // Matching rows keep their table order, and a rarity without rows gives an empty list.
    if (row.RarityType == rarity) infos.push_back({row.MimbletType, row.RarityType, row.Rate});
  }
  return infos;
}

}  // namespace

const RawPet* RawPetData::Find(PetType type) const { return FindRow(rawPets, &RawPet::PetType, type); }

const RawVehicle* RawVehicleData::Find(VehicleType type) const {
  return FindRow(rawVehicles, &RawVehicle::VehicleType, type);
}

const RawOutfit* RawOutfitData::Find(CharacterType type) const {
  return FindRow(rawOutfits, &RawOutfit::CharacterType, type);
}

void LegendMimbletData::ConvertLegendMimbletInfo() {
  if (rawMimbletData) mimbletLegendInfos = KindsOfRarity(*rawMimbletData, RarityType::Legend);
}

void LegendMimbletData::ConvertMythicMimbletInfo() {
  if (rawMimbletData) mimbletMythicInfos = KindsOfRarity(*rawMimbletData, RarityType::Mythic);
}

}  // namespace game
