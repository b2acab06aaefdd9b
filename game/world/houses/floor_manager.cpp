/*
 * Opens and closes one storey of a house and finds slots in it. An open floor shows its slots and
 * hides its door, and a closed one does the reverse, with `isUnlocked` kept in step by
 * `SetUnlocked`. Locking is passed on to the floor's two pads, and the reward pad first calls back
 * to the house to stop the normal ones.
 */
#include "game/world/houses/floor_manager.h"

#include "framework/core/extensions/list_extensions.h"
#include "game/shortcuts.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/locks/house_door.h"
#include "game/world/locks/lock_base.h"
#include "game/world/pickups/progress_reward.h"

namespace game {

// `lockBaseReward` is not looked up here, since it shares its type with `lockBase`; it has to be
// assigned by other means.
void FloorManager::OnValidate() {
  floorSlots = Object().FindAllInChildren<Slot>(Include::Inactive);
  houseDoor = Object().FindInChildren<HouseDoor>(Include::Inactive);
  lockBase = Object().FindInChildren<LockBase>(Include::Inactive);
  house = Object().FindInParents<House>();
}

void FloorManager::SetInfo(bool isPlayerHouse) {
  lockBase->SetInfo();
  lockBaseReward->SetInfo();
  // The saved unlock is applied to every house at first. `HouseManager` closes the second floor of
  // a bot's house again when the bot's mimblets are placed.
  SetInfo(floorType == FloorType::Floor1 || Profile().houseProfile.isUnlocked, isPlayerHouse);
}

void FloorManager::SetInfo(bool value, bool isPlayerHouse) {
  SetUnlocked(value);
  if (house->IsPlayers() || (floorType == FloorType::Floor2 && isUnlocked)) houseDoor->SetWallLockLayer();
  house->unlockFloorReward->Object().SetActive(isPlayerHouse && !isUnlocked);
  for (int id = 0; const Ref<Slot>& slot : floorSlots) {
    slot->_slotID = id++;
    slot->ShowMoneyLabel(false);
  }
}

void FloorManager::SetActiveSlot(bool value) {
  houseDoor->Object().SetActive(!value);
  for (const Ref<Slot>& slot : floorSlots) slot->Object().SetActive(value);
}

void FloorManager::SetUnlocked(bool value) {
  isUnlocked = value;
  SetActiveSlot(value);
}

int FloorManager::GetSlotEmpty() const {
  const auto slot =
      std::ranges::find(floorSlots, SlotState::Empty, [](const auto& each) { return each->_state; });
  return slot == floorSlots.end() ? -1 : static_cast<int>(slot - floorSlots.begin());
}

// After a shuffle, index and `_slotID` differ. With empty slots whose ids run 4, 2, 0, this gives
// index 2, while `GetSlotEmpty` gives index 0.
int FloorManager::GetSlotEmptyWithSmallestId() const {
  int best = -1;
  for (int i = 0; i < std::ssize(floorSlots); ++i) {
    if (floorSlots[i]->_state != SlotState::Empty) continue;
    if (best < 0 || floorSlots[i]->_slotID < floorSlots[best]->_slotID) best = i;
  }
  return best;
}

void FloorManager::SellFiveFullSlots() {
  constexpr int kWanted = 5;
  // The shuffle makes the choice random, as the loop simply sells the first five occupied slots it
  // meets.
  ArrayAndListExtensions::ShuffleArray(floorSlots);
  int sold = 0;
  for (const Ref<Slot>& slot : floorSlots) {
    if (!slot->IsOccupied()) continue;
    slot->Sell();
    if (++sold == kWanted) return;
  }
  Log::Warning("Chỉ bán được {}/5 mimbletMonster vì không đủ Slot ở trạng thái Full.", sold);
}

void FloorManager::LockDoor() {
  if (lockBase) lockBase->LockDoor();
}

void FloorManager::LockDoorReward() {
  house->StopLockBase();
  if (!lockBaseReward) return;
  house->UnActiveLockBase();
  lockBaseReward->LockDoor();
  lockBaseReward->progressReward->Object().SetActive(false);
}

}  // namespace game
