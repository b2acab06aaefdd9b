/*
 * Runs one house as a whole, on top of its two floors. Slot searches go from the ground floor up
 * and pass over closed floors. Locks are started, stopped and shown on both floors together, with
 * care that a closed second floor keeps its wall and hides its labels. In a bot's house two
 * routines place and refill traps, sharing `quantityTrap` and the list of points in use.
 */
#include "game/world/houses/house.h"

#include "engine/core/clock.h"
#include "engine/text/world_text.h"
#include "framework/core/extensions/list_extensions.h"
#include "game/characters/player/third_person_action.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/locks/house_door.h"
#include "game/world/locks/lock_base.h"
#include "game/world/locks/raycast_bot_in_house.h"
#include "game/world/traps/trap_manager.h"

namespace game {
namespace {

constexpr float kFirstTrapsInterval = 2;

}  // namespace

void House::OnValidate() {
  collectZone = Object().FindInChildren<CollectZone>();
  raycastBotInHouse = Object().FindInChildren<RaycastBotInHouse>();
}

void House::SetInfo(const std::string& houseName, bool isPlayerHouse) {
  SetHouseName(houseName);
  for (const Ref<FloorManager>& floor : floors) floor->SetInfo(isPlayerHouse);
  ChangeTextCollectionRate(isPlayerHouse);
}

void House::SetHouseName(const std::string& houseName) { houseNameTxt->text = houseName; }

void House::ChangeTextCollectionRate(bool isPlayerHouse) {
  if (!isPlayerHouse) return txtCollectionBonusGold->Object().SetActive(false);
  // Two decimals are always shown, so a rate of 1.5 reads x1.50.
  txtCollectionBonusGold->text = fmt::format("收集金币: x{:.2f}", Profile().GetRateGold());
}

bool House::IsPlayers() const { return houseID == Config().playerHouseId; }

Vec3 House::GetPlayerPoint() const { return playerPoint->Position(); }

SceneObject& House::GetCollectionTransform() const { return collectZone->Object(); }

std::vector<Slot*> House::OccupiedSlots() const {
  std::vector<Slot*> occupied;
  for (const Ref<FloorManager>& floor : floors) {
    for (const Ref<Slot>& slot : floor->floorSlots) {
      if (slot->IsOccupied()) occupied.push_back(slot.Get());
    }
  }
  return occupied;
}

Slot* House::GetRandomSlotWithMimblet() const {
  return ArrayAndListExtensions::RandomElement(OccupiedSlots());
}

Slot* House::FindFreeSlot() const { return FindSlot(&FloorManager::GetSlotEmpty); }

// The caller chooses how a floor is searched. A closed floor counts as having no room, so the
// second floor is reached only when it is open and the ground floor is full.
Slot* House::FindSlot(SlotSearch search) const {
  for (const Ref<FloorManager>& floor : floors) {
    const int index = floor->isUnlocked ? (*floor.*search)() : -1;
    if (index >= 0) return floor->floorSlots[index].Get();
  }
  Log::Info("<color=orange>No empty slot available in the house.</color>");
  return nullptr;
}

void House::OnTriggerCollectionZone() {
  // Takes the smallest slot id and not the first index, so the order in which slots fill does not
  // depend on how `floorSlots` is sorted.
  if (Slot* slot = FindSlot(&FloorManager::GetSlotEmptyWithSmallestId))
    PlayerAction().OnPlaceStealMimblet(*slot);
}

void House::UnlockFloor2() {
  SecondFloor().SetUnlocked(true);
  ShowSecondFloorLockLabels(true);
  // The new floor joins a running lock, and opens with the rest of the house.
  if (GroundFloor().houseDoor->Object().IsActive()) SecondFloor().houseDoor->SetWallLockActive(true);
}

void House::NoteRaid() { _raidedAt = Time::Now(); }

// `_raidedAt` starts at -1e9, so a house that was never raided reports about a billion seconds and
// passes for one whose last raid is long over.
double House::SecondsSinceRaid() const { return Time::Now() - _raidedAt; }

bool House::IsUnlocked() const {
  return std::ranges::none_of(floors, [](const Ref<FloorManager>& floor) {
    return floor->lockBase->IsLocked() || floor->lockBaseReward->IsLocked();
  });
}

void House::SetLockDoor() {
  for (const Ref<FloorManager>& floor : floors) floor->LockDoor();
  // The loop also locks the pads of a closed second floor, so its timer labels are set afterwards
  // by whether that floor is open.
  ShowSecondFloorLockLabels(SecondFloor().isUnlocked);
}

void House::SetLockDoorReward() {
  for (const Ref<FloorManager>& floor : floors) floor->LockDoorReward();
  ShowSecondFloorLockLabels(SecondFloor().isUnlocked);
}

void House::ShowSecondFloorLockLabels(bool isShown) {
  SecondFloor().lockBase->lockHouseTimerTxt->Object().SetActive(isShown);
  SecondFloor().lockBaseReward->lockHouseTimerTxt->Object().SetActive(isShown);
}

void House::StopLockBase() {
  for (const Ref<FloorManager>& floor : floors) floor->lockBase->StopLock();
}

void House::UnActiveLockBase() {
  for (const Ref<FloorManager>& floor : floors) floor->lockBase->Object().SetActive(false);
}

void House::SetLockFloor(bool isLocked) {
  for (const Ref<FloorManager>& floor : floors) {
    // The wall of a closed floor is not part of the lock. Without this check, the end of a lock
    // would lower it and open a floor that has not been unlocked.
    if (floor->isUnlocked) floor->houseDoor->SetWallLockActive(isLocked);
  }
}

void House::SetUpHouseUnlock() {
  for (const Ref<FloorManager>& floor : floors) floor->lockBase->Release();
  for (const Ref<FloorManager>& floor : floors) floor->lockBaseReward->Release();
}

void House::ChangeTextTimeLock() {
  for (const auto pad : {&FloorManager::lockBase, &FloorManager::lockBaseReward}) {
    LockBase& below = *(GroundFloor().*pad);
    LockBase& above = *(SecondFloor().*pad);
    // The two floors are treated as a pair for each kind of pad. If either one is locked, both
    // keep their text, so a running countdown is not overwritten.
    if (below.IsLocked() || above.IsLocked()) continue;
    below.TextTimeLock();
    above.TextTimeLock();
  }
}

void House::InitTrapInHouse() {
  posTrapUsed.clear();
  quantityTrap = 0;
  // Neither routine is awaited, so the first traps and the slower refill run side by side and
  // raise the same count.
  PlaceFirstTraps();
  RefillTraps();
}

Routine House::PlaceFirstTraps() {
  // `Random::Range` leaves out its upper bound. With a limit of 4 it gives 1 to 3, and the added
  // one makes that 2 to 4 first traps.
  for (int left = Random::Range(1, Config().maxTrapAtBotHouse) + 1; left > 0; --left) {
    SpawnTrap();
    co_await Seconds(kFirstTrapsInterval);
  }
}

EnabledRoutine House::RefillTraps() {
  // `SpawnTrap` leaves the count alone when every point is taken, so the loop goes on trying after
  // each interval until a point is free.
  while (quantityTrap < Config().maxTrapAtBotHouse) {
    co_await Seconds(Config().timeSpawnTrapAtBotHouse);
    SpawnTrap();
  }
}

void House::SpawnTrap() {
  // A copy, because the points in use are struck from it and the house's own lists must stay
  // whole.
  std::vector<Ref<SceneObject>> free = SecondFloor().isUnlocked ? posTrapsHouse : posTrapsFloors_1;
  std::erase_if(free, [&](const Ref<SceneObject>& point) { return Contains(posTrapUsed, point); });
  if (free.empty()) return;
  // Picks a point, marks it as used and reads its position in one step. It stays taken until
  // `RemoveUsedTrapPosition` is called with that position.
  const Vec3 position = posTrapUsed.emplace_back(Random::Pick(free))->Position();
  TrapManager& traps = *Root()._trapManager;
  traps.Place(traps.GetRandomTrapType(), position, houseID);
  ++quantityTrap;
}

void House::RemoveUsedTrapPosition(Vec3 pos) {
  std::erase_if(posTrapUsed,
                [&](const Ref<SceneObject>& point) { return IsSamePoint(point->Position(), pos); });
}

void House::SpawnNewTrap() {
  // Below the limit the refill is still running.
  const bool wasFull = quantityTrap >= Config().maxTrapAtBotHouse;
  // The limit is tested before the count drops. With a limit of 4, going from 4 to 3 starts a
  // refill, but going from 3 to 2 does not, which avoids a second loop beside the first.
  --quantityTrap;
  if (wasFull) RefillTraps();
}

}  // namespace game
