/*
 * Builds the two prepared saves, and turns a failed step into an exception that ends the script.
 * The saves write straight into the profile, with no play behind them. The late one sets the list
 * of unlocked mimblets first, because the house is then filled from the end of that list.
 */
#include "tools/playtest/script.h"

#include <filesystem>

namespace playtest {
namespace {

constexpr int kSlotsInHouse = 20;

template <class Kind>
std::vector<Kind> AllButFirst() {
  return {enumValues<Kind>.begin() + 1, enumValues<Kind>.end()};
}

void TakeEveryUpgrade(UpgradeBaseLevelProfiles& house) {
  for (const RawUpgrade& row : Game().rawUpgradeData.rawUpgrades) {
    // One pass climbs through the levels if the rows stand in rising order of BaseLevel: a match
    // raises houseLevel, so that a later row can match in turn. A second row for a level already
    // left is skipped, and its benefit is not counted twice.
    if (row.BaseLevel != house.houseLevel) continue;
    house.profit += row.Benefit / 100.0f;
    house.bonusLockTime += row.LockTime;
    house.luck += row.Luck;
    ++house.houseLevel;
  }
}

}  // namespace

void Must(bool isDone, std::source_location where) {
  if (isDone) return;
  const std::string file = std::filesystem::path(where.file_name()).filename();
  throw StepFailed(fmt::format("the step at {}:{} could not be done", file, where.line()));
}

void PutOffAdBreaks(GameData& data) {
  constexpr float kOneDay = 24 * 60 * 60;
  data.gameConfig.interStartTime = data.gameConfig.timeFrequency = kOneDay;
}

void PrepareEarlyGame(PlayerProfiles& profile) {
  using enum MimbletType;
  profile.outfitProfile.choosedSkin = 1;
  profile.Gold = 1800;
  for (const MimbletType kind : {Plipkin, Teapotamus, Radishoo_Golden, Cactuddle}) {
    profile.AddMimbletInventory(kind);
  }
}

void PrepareLateGame(PlayerProfiles& profile) {
  profile.Gold = 12'500'000;
  profile.Cup = 4200;
  profile.Rank = 12;
  profile.getMimbletRatting = 1;
  profile.houseProfile.isUnlocked = true;
  TakeEveryUpgrade(profile.upgradeBaseLevelProfiles);

  // The list ends with the grandest creatures. Each step goes to the one before, and to another variant.
  profile.mimbletUnlock = AllButFirst<MimbletType>();
  for (int slot = 0; slot < kSlotsInHouse; ++slot) {
    // If there were 4 variants, slots 0, 1 and 5 would take the indexes 0, 5 and 21 from the end.
    // The list must be long enough for the last slot.
    const std::size_t index = slot * kVariantsPerCreature + slot % kVariantsPerCreature;
    profile.AddMimbletInventory(profile.mimbletUnlock.rbegin()[index]);
  }
  profile.latestMimblet = profile.mimbletInventory.back();

  profile.outfitProfile.choosedSkin = 1;
  profile.outfitProfile.skinUnlocked.assign(enumValues<CharacterType>.begin(),
                                            enumValues<CharacterType>.end());
  profile.outfitProfile.skinEquip = CharacterType::DivineSentinel;
  InventoryProfiles& inventory = profile.inventoryProfile;
  inventory.vehicleUnlocked = AllButFirst<VehicleType>();
  inventory.petUnlocked = AllButFirst<PetType>();
  inventory.petEquip = {PetType::CelestialDragon, PetType::UnicornPirazel, PetType::FlamingCorgy};
  inventory.bearTrap = inventory.spikeTrap = inventory.gunTurret = 3;
}

}  // namespace playtest
