#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/math.h"
#include "game/fwd.h"

namespace game {

/// One base on the map: two floors of slots, their locks, and the traps that guard a bot's home.
class House : public Component {
 public:
  int houseID = 0;
  /// The ground floor, then the second.
  std::array<Ref<FloorManager>, 2> floors;
  Ref<WorldText> houseNameTxt;
  Ref<WorldText> txtCollectionBonusGold;
  /// Marks the player's house.
  Ref<SceneObject> myHouseTxt;
  Ref<UnlockFloorReward> unlockFloorReward;
  Ref<CollectZone> collectZone;
  Ref<RaycastBotInHouse> raycastBotInHouse;
  /// Where the owner starts and is sent home to.
  Ref<SceneObject> playerPoint;
  /// Where the rating gift stands, and where a bot that is thrown out of somewhere lands.
  Ref<SceneObject> mimbletPoint;
  Ref<SceneObject> mimbletUpgradePoint;
  /// Where traps may stand while the second floor is closed, and while it is open.
  std::vector<Ref<SceneObject>> posTrapsFloors_1;
  std::vector<Ref<SceneObject>> posTrapsHouse;

  void SetInfo(const std::string& houseName, bool isPlayerHouse);
  void SetHouseName(const std::string& houseName);
  void ChangeTextCollectionRate(bool isPlayerHouse);

  bool IsPlayers() const;
  FloorManager& GroundFloor() const { return *floors[0]; }
  FloorManager& SecondFloor() const { return *floors[1]; }
  Vec3 GetPlayerPoint() const;
  SceneObject& GetMimbletPoint() const { return *mimbletPoint; }
  SceneObject& GetCollectionTransform() const;

  /// Whether some slot holds a mimblet that could be taken.
  bool HasMimblet() const { return !OccupiedSlots().empty(); }
  Slot* GetRandomSlotWithMimblet() const;
  /// The first empty slot of the lowest open floor. Logs and gives null when the house is full.
  Slot* FindFreeSlot() const;
  /// Puts down what the player carries.
  void OnTriggerCollectionZone();
  void UnlockFloor2();
  /// A bot has just picked up one of its mimblets.
  void NoteRaid();
  double SecondsSinceRaid() const;

  /// True while no lock runs. A closed second floor is no lock.
  bool IsUnlocked() const;
  void SetLockDoor();
  void SetLockDoorReward();
  /// Cancels the normal pads' countdowns, and leaves the walls as they are.
  void StopLockBase();
  void UnActiveLockBase();
  /// Raises or lowers the walls.
  void SetLockFloor(bool isLocked);
  /// Makes all four pads idle.
  void SetUpHouseUnlock();
  void ChangeTextTimeLock();

  void InitTrapInHouse();
  void RemoveUsedTrapPosition(Vec3 pos);
  /// Counts one trap as gone, and sees to it that another comes.
  void SpawnNewTrap();

 private:
  using SlotSearch = int (FloorManager::*)() const;

  void OnValidate() override;

  std::vector<Slot*> OccupiedSlots() const;
  Slot* FindSlot(SlotSearch search) const;
  void ShowSecondFloorLockLabels(bool isShown);

  Routine PlaceFirstTraps();
  EnabledRoutine RefillTraps();
  void SpawnTrap();

  std::vector<Ref<SceneObject>> posTrapUsed;
  int quantityTrap = 0;
  double _raidedAt = -1e9;
};

}  // namespace game
