/*
 * Builds the inventory's three boards from the game's tables and keeps their cells current.
 * SetInfo takes the cells from the pool by type, and later changes go through the Refresh methods,
 * which walk the pool's cells. Trap cells differ: they come and go with the stock whenever a trap
 * event arrives. The field weaponTypeChoose is shared state, as SlotWeapon and ButtonWeapon write
 * it too and then call RefreshWeaponChoose to move the frame.
 */
#include "game/ui/inventory/inventory_panel.h"

#include "game/data/object_pool.h"
#include "game/data/unlockables.h"
#include "game/shortcuts.h"
#include "game/ui/inventory/slot_weapon.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/ui/widgets.h"
#include "game/world/game_controller.h"
#include "game/world/traps/trap_stock.h"

namespace game {

void InventoryPanel::OnEnable() {
  Events().AddListener<BearTrapEvent>(this, &InventoryPanel::UpdateTrapSlots);
  Events().AddListener<SpikeTrapEvent>(this, &InventoryPanel::UpdateTrapSlots);
  Events().AddListener<GunTurretEvent>(this, &InventoryPanel::UpdateTrapSlots);
}

void InventoryPanel::OnDisable() {
  Events().RemoveListener<BearTrapEvent>(this, &InventoryPanel::UpdateTrapSlots);
  Events().RemoveListener<SpikeTrapEvent>(this, &InventoryPanel::UpdateTrapSlots);
  Events().RemoveListener<GunTurretEvent>(this, &InventoryPanel::UpdateTrapSlots);
}

void InventoryPanel::SetInfo() {
  OnClick(btnClose, this, &InventoryPanel::Close);
  OnClick(btnWeapon, this, &InventoryPanel::ClickButtonWeapon);
  OnClick(btnVehicle, this, &InventoryPanel::ClickButtonVehicle);
  OnClick(btnPet, this, &InventoryPanel::ClickButtonPet);
  InitWeaponSlots();
  InitPetSlots();
  InitVehicleSlots();
}

void InventoryPanel::Open() {
  Show();
  ClickButtonWeapon();
}

void InventoryPanel::Close() {
  PlayClick();
  Hide();
  ActiveBoard(nullptr);
}

void InventoryPanel::SelectTab(Ref<SceneObject> board, Ref<Image> tab) {
  PlayClick();
  ActiveBoard(board);
  SetupButtonColor(tab);
}

// Shows one board and hides the other two. A null board matches none of them, which is how Close
// hides all three.
void InventoryPanel::ActiveBoard(Ref<SceneObject> board) {
  for (const Ref<SceneObject>& each : {boardWeapon, boardVehicle, boardPet}) each->SetActive(each == board);
}

void InventoryPanel::SetupButtonColor(Ref<Image> tab) {
  for (const Ref<Image>& each : {imgBtnWeapon, imgBtnVehicle, imgBtnPet}) {
    each->color = each == tab ? colorActive : colorDeactive;
  }
}

void InventoryPanel::InitWeaponSlots() {
  GetSlotWeapon(WeaponType::Sword);
  UpdateTrapSlots();
  // The cells above were framed by the earlier choice, so the frames are renewed once the sword is
  // chosen.
  weaponTypeChoose = WeaponType::Sword;
  RefreshWeaponChoose();
}

// One handler serves all three trap events. It ignores what the event carries and reads each count
// from TrapStock, so a change to one kind renews every kind in kTrapKinds.
void InventoryPanel::UpdateTrapSlots() {
  for (const WeaponType type : kTrapKinds) UpdateWeaponSlot(type, TrapStock::Held(type));
}

void InventoryPanel::UpdateWeaponSlot(WeaponType type, int quantity) {
  if (quantity > 0) {
    GetSlotWeapon(type);
  } else {
    Pool().DeactivateSlotWeapon(type);
  }
}

// A type without a row in the weapon table gets no cell here. The row is copied in before
// SetInfoSlot, which reads the frame, picture and quantity from it.
void InventoryPanel::GetSlotWeapon(WeaponType type) {
  for (const RawWeapon& row : Game().rawWeaponData.rawWeapons) {
    if (row.WeaponType != type) continue;
    SlotWeapon& cell = Pool().GetSlotWeapon(type, *contentWeapon);
    cell.rawWeapon = row;
    cell.SetInfoSlot();
    cell.imgFrameChoose->SetActive(type == weaponTypeChoose);
  }
}

void InventoryPanel::InitVehicleSlots() {
  for (const RawVehicle& row : Game().rawVehicleData.rawVehicles) {
    SlotVehicle& cell = Pool().GetSlotVehicle(row.VehicleType, *contentVehicle);
    cell.rawVehicle = row;
    cell.SetInfoSlot();
  }
  RefreshVehicleSlots();
}

void InventoryPanel::InitPetSlots() {
  for (const RawPet& row : Game().rawPetData.rawPets) {
    SlotPet& cell = Pool().GetSlotPet(row.PetType, *contentPet);
    cell.rawPet = row;
    cell.SetInfoSlot();
  }
  RefreshPetSlots();
}

void InventoryPanel::RefreshWeaponChoose() {
  for (SlotWeapon* cell : Pool().slotWeaponPool.All()) {
    cell->imgFrameChoose->SetActive(cell->rawWeapon.WeaponType == weaponTypeChoose);
  }
}

void InventoryPanel::RefreshVehicleSlots() {
  for (SlotVehicle* cell : Pool().slotVehiclePool.All()) cell->Refresh();
}

void InventoryPanel::RefreshPetSlots() {
  for (SlotPet* cell : Pool().slotPetPool.All()) cell->Refresh();
}

void InventoryPanel::CheckRewardVehicleComplete(const RawVehicle& row) {
  // One video may pay only part of the price, so the grant hangs on the result, while the refresh
  // and the ad-break delay follow in either case.
  if (PayVideoToward(row.VehicleType, row.Price)) Root().GetVehicle(row.VehicleType);
  RefreshVehicleSlots();
  PostponeAdBreak();
}

void InventoryPanel::CheckRewardPetComplete(const RawPet& row) {
  if (PayVideoToward(row.PetType, row.Price)) {
    // A pet takes two steps, unlocking and then equipping, and the refresh comes after both so
    // that the cells see the final state.
    Root().UnlockPet(row.PetType);
    Root().EquipPet(row.PetType);
  }
  RefreshPetSlots();
  PostponeAdBreak();
}

}  // namespace game
