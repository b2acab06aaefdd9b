/*
 * Keeps each display pickup in step with what the player owns. Init hides an owned one and
 * otherwise loads its table row, empties the ring and writes the count. After a video the count is
 * passed to the matching panel and Init runs again, so the pickup either disappears or shows its
 * progress.
 */
#include "game/world/pickups/unlock_pickups.h"

#include "game/data/unlockables.h"
#include "game/shortcuts.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/pickups/progress_reward.h"

namespace game {

void UnlockPickup::Init() {
  if (IsOwned()) return SetOff();
  // Must precede SetInfoReward, since the price is read from this row.
  FindRow();
  progressReward->ResetProcess();
  SetInfoReward();
}

void UnlockPickup::SetInfoReward() { progressReward->SetTextInfoReward(Watched(), Price()); }

void UnlockPickup::OnRewardComplete() {
  // Counted before Init, which then sees the new state: at a price of 3, "1/3" becomes "2/3", and
  // a video that grants the thing hides it.
  CountVideo();
  Init();
}

std::string SkinOnMap::AdPlacement() const { return UnlockPlacement(characterType); }
bool SkinOnMap::IsOwned() const { return IsUnlocked(characterType); }
int SkinOnMap::Watched() const { return VideosWatched(characterType); }
void SkinOnMap::CountVideo() { Ui().outfitPanel->CheckRewardOutfitComplete(rawOutfit); }
void SkinOnMap::SetOffSkin() { Object().SetActive(false); }

void SkinOnMap::FindRow() {
  // A type without a row keeps the row held before, so the price shown comes from that.
  if (const RawOutfit* row = Game().rawOutfitData.Find(characterType)) rawOutfit = *row;
}

std::string VehicleOnMap::AdPlacement() const { return UnlockPlacement(vehicleType); }
bool VehicleOnMap::IsOwned() const { return IsUnlocked(vehicleType); }
int VehicleOnMap::Watched() const { return VideosWatched(vehicleType); }
// Hands over the row that Init loaded. Vehicles and pets go through the inventory panel, outfits
// through their own.
void VehicleOnMap::CountVideo() { Ui().inventoryPanel->CheckRewardVehicleComplete(rawVehicle); }
void VehicleOnMap::SetOffVehicleOnMap() { Object().SetActive(false); }

void VehicleOnMap::FindRow() {
  if (const RawVehicle* row = Game().rawVehicleData.Find(vehicleType)) rawVehicle = *row;
}

std::string PetRewardOnMap::AdPlacement() const { return UnlockPlacement(petType); }
bool PetRewardOnMap::IsOwned() const { return IsUnlocked(petType); }
int PetRewardOnMap::Watched() const { return VideosWatched(petType); }
void PetRewardOnMap::CountVideo() { Ui().inventoryPanel->CheckRewardPetComplete(rawPet); }
void PetRewardOnMap::SetOffPetRewardOnMap() { Object().SetActive(false); }

void PetRewardOnMap::FindRow() {
  if (const RawPet* row = Game().rawPetData.Find(petType)) rawPet = *row;
}

}  // namespace game
