#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/data/enums.h"
#include "game/data/profile/reward_counts.h"

namespace game {

/// The player's traps, pets and vehicles. The lists may hold values that no enumeration defines: those stay
/// stored, and must not be used as an index.
class InventoryProfiles {
 public:
  int bearTrap = 0;
  int spikeTrap = 0;
  int gunTurret = 0;
  // Where the player's placed traps stand.
  std::vector<Vec3> posBearTrapUsed;
  std::vector<Vec3> posSpikeTrapUsed;
  std::vector<Vec3> posGunTurretUsed;

  std::vector<PetType> petUnlocked;
  std::vector<PetType> petEquip;
  RewardCounts<PetType> petInfoRewards;

  std::vector<VehicleType> vehicleUnlocked;
  VehicleType vehicleEquip = VehicleType::None;
  RewardCounts<VehicleType> vehicleInfoRewards;

  // Not stored: the game scene works them out from what is unlocked. 0.1 is ten percent.
  float goldPercentBonusPet = 0;
  float goldPercentBonusVehicle = 0;
  float vehicleBonusSpeed = 1;

  // Each adds to its count, which stops at 0, and raises that count's event.
  void ChangeBearTrap(int value);
  void ChangeSpikeTrap(int value);
  void ChangeGunTurret(int value);

  void Load();
  void Save() const;

 private:
  void LoadPets();
  void LoadVehicles();
  void LoadPosTrapUsed();
  void LoadDictionaryRewards();
  void SavePets() const;
  void SaveVehicles() const;
  void SavePosTrapUsed() const;
  void SaveDictionaryRewards() const;
};

}  // namespace game
