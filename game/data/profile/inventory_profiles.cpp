/*
 * Loads and saves what the player owns, has equipped and has placed. Load and Save mirror each
 * other over the same keys: single numbers go straight to the store, while lists, positions and
 * reward counts go through the helpers of PlayerPrefsExtension. A changed count raises its event
 * at once but reaches the store only with Save. A new stored field needs its line in both
 * directions, or it is lost at the next start.
 */
#include "game/data/profile/inventory_profiles.h"

#include "engine/platform/preferences.h"
#include "game/data/profile/item_count.h"
#include "game/data/profile/player_pref_key.h"
#include "game/data/profile/player_prefs_extension.h"

namespace game {

using namespace PlayerPrefsExtension;

// Taking 2 from a count of 1 leaves 0, and the event reports 0, not the shortfall.
void InventoryProfiles::ChangeBearTrap(int value) { ChangeItemCount<BearTrapEvent>(bearTrap, value); }

void InventoryProfiles::ChangeSpikeTrap(int value) { ChangeItemCount<SpikeTrapEvent>(spikeTrap, value); }

void InventoryProfiles::ChangeGunTurret(int value) { ChangeItemCount<GunTurretEvent>(gunTurret, value); }

void InventoryProfiles::Load() {
  const auto& store = Use<Preferences>();
  bearTrap = GetCount(PlayerPrefKey::BEAR_TRAP);
  spikeTrap = GetCount(PlayerPrefKey::SPIKE_TRAP);
  gunTurret = GetCount(PlayerPrefKey::GUN_TURRET);
  // A number that names no vehicle becomes None here, and the next Save then writes None over it.
  // The lists differ, as they keep undefined values.
  vehicleEquip =
      EnumFromNumber<VehicleType>(store.GetInt(PlayerPrefKey::VEHICLE_EQUIP)).value_or(VehicleType::None);
  LoadPets();
  LoadVehicles();
  LoadPosTrapUsed();
  LoadDictionaryRewards();
}

void InventoryProfiles::Save() const {
  auto& store = Use<Preferences>();
  store.SetInt(PlayerPrefKey::BEAR_TRAP, bearTrap);
  store.SetInt(PlayerPrefKey::SPIKE_TRAP, spikeTrap);
  store.SetInt(PlayerPrefKey::GUN_TURRET, gunTurret);
  // The enumerator's number is what is stored, so renumbering VehicleType would change the vehicle
  // that players have equipped.
  store.SetInt(PlayerPrefKey::VEHICLE_EQUIP, static_cast<int>(vehicleEquip));
  SavePets();
  SaveVehicles();
  SavePosTrapUsed();
  SaveDictionaryRewards();
}

void InventoryProfiles::LoadPets() {
  // The key says nothing about the element type, so it is spelled out here; SetKinds gets it from
  // the list.
  petUnlocked = GetKinds<PetType>(PlayerPrefKey::PET_UNLOCKED);
  petEquip = GetKinds<PetType>(PlayerPrefKey::PET_USE);
}

void InventoryProfiles::SavePets() const {
  SetKinds(PlayerPrefKey::PET_UNLOCKED, petUnlocked);
  SetKinds(PlayerPrefKey::PET_USE, petEquip);
}

void InventoryProfiles::LoadVehicles() {
  vehicleUnlocked = GetKinds<VehicleType>(PlayerPrefKey::VEHICLE_UNLOCKED);
}

void InventoryProfiles::SaveVehicles() const { SetKinds(PlayerPrefKey::VEHICLE_UNLOCKED, vehicleUnlocked); }

void InventoryProfiles::LoadPosTrapUsed() {
  // Each kind of trap has its own key, which is how a stored position is known to belong to a bear
  // trap, a spike trap or a turret.
  posBearTrapUsed = GetPositions(PlayerPrefKey::BEAR_TRAP_USED);
  posSpikeTrapUsed = GetPositions(PlayerPrefKey::SPIKE_TRAP_USED);
  posGunTurretUsed = GetPositions(PlayerPrefKey::GUN_TURRET_USED);
}

void InventoryProfiles::SavePosTrapUsed() const {
  SetPositions(PlayerPrefKey::BEAR_TRAP_USED, posBearTrapUsed);
  SetPositions(PlayerPrefKey::SPIKE_TRAP_USED, posSpikeTrapUsed);
  SetPositions(PlayerPrefKey::GUN_TURRET_USED, posGunTurretUsed);
}

void InventoryProfiles::LoadDictionaryRewards() {
  petInfoRewards = GetCounts(PlayerPrefKey::PET_INFO_REWARDS, {PetType::None});
  vehicleInfoRewards = GetCounts(PlayerPrefKey::VEHICLE_INFO_REWARDS, {VehicleType::None});
}

void InventoryProfiles::SaveDictionaryRewards() const {
  SetCounts(PlayerPrefKey::PET_INFO_REWARDS, petInfoRewards);
  SetCounts(PlayerPrefKey::VEHICLE_INFO_REWARDS, vehicleInfoRewards);
}

}  // namespace game
