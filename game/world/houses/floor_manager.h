#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/enums.h"
#include "game/fwd.h"

namespace game {

/// One storey of a house: its slots, its door and its two lock pads.
class FloorManager : public Component {
 public:
  FloorType floorType = FloorType::Floor1;
  std::vector<Ref<Slot>> floorSlots;
  Ref<HouseDoor> houseDoor;
  Ref<LockBase> lockBase;
  Ref<LockBase> lockBaseReward;
  Ref<House> house;
  /// The floor is open, and its slots can be used.
  bool isUnlocked = false;

  void SetInfo(bool isPlayerHouse);
  void SetInfo(bool value, bool isPlayerHouse);
  /// Shows either the slots or the door.
  void SetActiveSlot(bool value);
  void SetUnlocked(bool value);

  /// Both give an index of `floorSlots`, or -1.
  int GetSlotEmpty() const;
  int GetSlotEmptyWithSmallestId() const;
  /// Makes room in a bot's house. It leaves `floorSlots` in a new order.
  void SellFiveFullSlots();

  void LockDoor();
  void LockDoorReward();
  /// An idle pad shows how long its lock would last, so there is no such text to set.
  void SetTextNoLock() {}

 private:
  void OnValidate() override;
};

}  // namespace game
