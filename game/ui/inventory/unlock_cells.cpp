/*
 * Fills inventory cells and answers their taps. The base class does what vehicles, pets and
 * outfits share: it asks GetStanding anew whenever it draws the lock or handles a tap, so a cell
 * keeps no copy of whether it is owned. A tap leads to ClickOwned, or to a video whose completion
 * comes back through OnVideoWatched. The raw row must be set before SetInfoSlot, since the
 * sprites, the lock and the cell's place all derive from it.
 */
#include "game/ui/inventory/unlock_cells.h"

#include "game/data/unlockables.h"
#include "game/shortcuts.h"
#include "game/ui/inventory/inventory_panel.h"
#include "game/ui/inventory/outfit_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"
#include "game/world/game_controller.h"
#include "game/world/pickups/unlock_pickups.h"

namespace game {
namespace {

std::string BonusText(auto percent) { return fmt::format("+{}%", percent); }

// Standing is a template parameter because it is a protected nested type, which a free function
// cannot name. The braces fill it by position, so the order here must match its fields.
template <class Standing>
Standing StandingOf(auto kind, const auto& row) {
  return {IsUnlocked(kind), VideosWatched(kind), row.Price, row.UnlockType, UnlockPlacement(kind)};
}

}  // namespace

void UnlockCell::OnCreate() { OnClick(slotButton, this, &UnlockCell::ClickButtonSlot); }

void UnlockCell::ShowRarity(RarityType rarity) {
  frameSlot->sprite = Sprites().raritySlotInventory.at(rarity);
}

void UnlockCell::Refresh() {
  CheckUnlock();
  SetFrameChoose(IsChosen());
}

void UnlockCell::CheckUnlock() {
  const Standing standing = GetStanding();
  iconLock->SetActive(!standing.isUnlock);
  // The count appears only on locked kinds that videos unlock: with 1 watched of a price of 3 it
  // reads "1/3". Other locked kinds show the lock alone.
  SetShown(txtAds, !standing.isUnlock && standing.unlockType == UnlockType::Video);
  txtAds->text = fmt::format("{}/{}", standing.watched, standing.price);
}

void UnlockCell::SetFrameChoose(bool isChoose) { imgFrameChoose->SetActive(isChoose); }

void UnlockCell::SetSibling() {
  if (IsChosen()) {
    Object().SetSiblingIndex(0);
  } else if (GetStanding().isUnlock) {
    // With two pets equipped, an owned one goes to index 2, right after the chosen cells at 0 and
    // 1.
    Object().SetSiblingIndex(ChosenCount());
  } else {
    Object().SetAsLastSibling();
  }
}

void UnlockCell::ClickButtonSlot() {
  const Standing standing = GetStanding();
  if (standing.isUnlock) return ClickOwned();
  WatchVideo(standing.placement, {this, &UnlockCell::OnVideoWatched});
}

void SlotVehicle::SetInfoSlot() {
  ShowRarity(rawVehicle.RarityType);
  imgVehicle->sprite = Sprites().vehicles.at(rawVehicle.VehicleType);
  txtBonusSpeed->text = BonusText(rawVehicle.SpeedBonus);
  txtBonusGold->text = BonusText(rawVehicle.ProfitBonus);
  CheckUnlock();
  SetSibling();
}

UnlockCell::Standing SlotVehicle::GetStanding() const {
  return StandingOf<Standing>(rawVehicle.VehicleType, rawVehicle);
}

bool SlotVehicle::IsChosen() const {
  return Profile().inventoryProfile.vehicleEquip == rawVehicle.VehicleType;
}

void SlotVehicle::ClickOwned() {
  PlayClick();
  if (IsChosen()) {
    Root().ExitVehicle();
  } else {
    Root().EquipVehicle(rawVehicle.VehicleType);
  }
  // The profile holds a single equipped vehicle, so choosing this one takes the mark from another
  // cell, and the whole board is refreshed.
  Ui().inventoryPanel->RefreshVehicleSlots();
  SetSibling();
}

void SlotVehicle::OnVideoWatched() {
  Ui().inventoryPanel->CheckRewardVehicleComplete(rawVehicle);
  Root()._vehicleManager->Init();
}

void SlotPet::SetInfoSlot() {
  ShowRarity(rawPet.RarityType);
  imgPet->sprite = Sprites().pets.at(rawPet.PetType);
  txtBonusGold->text = BonusText(rawPet.ProfitBonus);
  CheckUnlock();
  SetSibling();
}

UnlockCell::Standing SlotPet::GetStanding() const { return StandingOf<Standing>(rawPet.PetType, rawPet); }

bool SlotPet::IsChosen() const { return Contains(Profile().inventoryProfile.petEquip, rawPet.PetType); }

int SlotPet::ChosenCount() const { return static_cast<int>(Profile().inventoryProfile.petEquip.size()); }

void SlotPet::ClickOwned() {
  // Unequipping is tried first, so that a pet can be sent off even when the team is full. A tap
  // that would exceed the limit does nothing and makes no sound.
  if (IsChosen()) {
    Root().UnequipPet(rawPet.PetType);
  } else if (Root().petControllers.size() < GameController::kMostPets) {
    Root().EquipPet(rawPet.PetType);
  } else {
    return;
  }
  PlayClick();
  SetFrameChoose(IsChosen());
}

void SlotPet::OnVideoWatched() {
  Ui().inventoryPanel->CheckRewardPetComplete(rawPet);
  Root()._petManager->Init();
}

void SlotOutfit::SetInfoSlot() {
  ShowRarity(rawOutfit.RarityType);
  imgSkin->sprite = Sprites().outfits.at(rawOutfit.CharacterType);
  txtCup->text = fmt::format("+{}", rawOutfit.Cup);
  CheckUnlock();
  SetSibling();
}

UnlockCell::Standing SlotOutfit::GetStanding() const {
  return StandingOf<Standing>(rawOutfit.CharacterType, rawOutfit);
}

bool SlotOutfit::IsChosen() const { return Profile().outfitProfile.skinEquip == rawOutfit.CharacterType; }

void SlotOutfit::ClickOwned() {
  // A worn outfit cannot be taken off, only replaced by another.
  if (IsChosen()) return;
  PlayClick();
  Root().EquipSkin(rawOutfit.CharacterType);
  Ui().outfitPanel->RefreshOutfitSlots();
}

void SlotOutfit::OnVideoWatched() {
  Ui().outfitPanel->CheckRewardOutfitComplete(rawOutfit);
  Root()._skinManager->Init();
}

}  // namespace game
