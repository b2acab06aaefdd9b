/*
 * Builds a house on a given object from one JSON plan. BuildHouse first places the building's
 * props, then adds the House component and fills its references with what the helpers make: two
 * storeys with slots, door and lock pads, then labels, points and triggers. The helpers share one
 * pattern: a child at the entry's place, props for its look, then the game component that is
 * handed the finished parts. Both floors must be assigned before the unlock pad and the trap
 * positions, because these ask the house for its storeys.
 */
#include "content/town/house_builder.h"

#include "content/items/ring.h"
#include "content/town/places.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/houses/unlock_floor_reward.h"
#include "game/world/locks/house_door.h"
#include "game/world/locks/lock_base.h"
#include "game/world/locks/raycast_bot_in_house.h"

namespace content {
namespace {

// Puts the box and the component on the same object. The entry needs both "box" and "at", and "at"
// is the box's offset within that object.
template <class T>
T& AddTrigger(SceneObject& object, const Json& box) {
  AddBox(object, box, ColliderRole::Trigger);
  return object.Add<T>();
}

/// Its object is in its middle, since a lock throws a bot away from there.
void AddInnerVolume(SceneObject& house, const Json& box) {
  // The point takes the entry's position, so the box below gets a zero offset. AddBox would apply
  // "at" a second time: with (0, 2, -3) the box would end up at (0, 4, -6) in the house.
  SceneObject& inside = AddPoint(house, "Inside", box);
  inside.Add<BoxCollider>(box.Get<Vec3>("box"), Vec3(0), ColliderRole::Trigger);
  inside.Add<RaycastBotInHouse>();
}

void AddRewardRing(SceneObject& pad, const Json& ring) {
  AddRing(pad, ring.Get<float>("diameter"), ring.Get<Color>("color"));
}

/// Agents walk through it: the house's inner volume deals with them.
SceneObject& AddDoorWall(SceneObject& storey, const Json& floorPlan) {
  // The child gets no pose of its own, so the plan's "wall" box is measured from the object that
  // is passed in.
  SceneObject& wall = storey.AddChild("Wall");
  AddBox(wall, floorPlan["wall"], ColliderRole::Solid).shapesNavigation = false;
  return wall;
}

void AddDoor(SceneObject& storey, const Json& floorPlan, const Props& props) {
  SceneObject& door = props.PlaceGroup(storey, "Door", floorPlan["bars"]);
  door.Add<HouseDoor>().wallLock = AddDoorWall(door, floorPlan);
}

// All slots share one plan, so the places of its pad, label and stand are relative to the slot.
void AddSlot(SceneObject& object, const Json& plan, const Props& props) {
  props.Place(object, plan["look"]);
  SceneObject& pad = AddPoint(object, "Pad", plan["pad"]);
  AddTrigger<SlotButton>(pad, plan["trigger"]);
  AddLabel(pad, "Gold", plan["goldLabel"]);
  auto& slot = object.Add<Slot>();
  slot._button = pad;
  slot._mimbletPos = AddPoint(object, "Stand", plan["stand"]);
}

/// The timer comes before every other label, since the pad takes the first one for it.
LockBase& AddLockPad(SceneObject& storey, const Json& housePlan, bool isReward, const Props& props) {
  // Both kinds of pad share look, trigger, ring and labels. Only the place and the colours come
  // from "reward" or "normal".
  const Json plan = housePlan["lock"];
  const Json kind = plan[isReward ? "reward" : "normal"];
  // The colours reach the look and the padlock, but not the ring, which has a colour of its own in
  // the plan.
  const Props painted = props.Painted(kind["colors"]);
  SceneObject& pad = AddPoint(storey, isReward ? "RewardLock" : "Lock", kind);
  painted.Place(pad, plan["look"]);
  AddLabel(pad, "Timer", plan["timerLabel"]);
  AddTrigger<LockBaseButton>(pad.AddChild("Button"), plan["trigger"]);
  AddRewardRing(pad, plan["ring"]);
  auto& lock = pad.Add<LockBase>();
  lock.isLockReward = isReward;
  lock.keyObject = painted.PlaceGroup(pad, "Padlock", plan["icon"]);
  lock.textFree = AddLabel(pad, "Free", plan["freeLabel"]).Object();
  return lock;
}

/// The normal pad comes before the reward pad, since the floor takes the first one for it.
FloorManager& AddFloor(SceneObject& house, FloorType type, const Json& plan, const Props& props) {
  // The name of the floor type is the key in the plan as well as the name of the object. Slots and
  // locks are read from the shared plan instead, so they lie the same way in both storeys.
  const Json floorPlan = plan[NameOf(type)];
  SceneObject& storey = AddPoint(house, std::string(NameOf(type)), floorPlan);
  for (const Pose& pose : PosesIn(plan["slot"]["places"])) {
    AddSlot(AddPoint(storey, "Slot", pose), plan["slot"], props);
  }
  AddDoor(storey, floorPlan, props);
  auto& floor = storey.Add<FloorManager>();
  floor.floorType = type;
  AddLockPad(storey, plan, false, props);
  floor.lockBaseReward = AddLockPad(storey, plan, true, props);
  return floor;
}

// The house's list holds the upper storey's points followed by the ground floor's: 3 below and 2
// above give lists of 3 and 5. The shared points are the same objects, not second ones, so the
// ground list must be filled first.
void AddTrapPositions(House& house, const Json& plan) {
  house.posTrapsFloors_1 = AddPoints(house.GroundFloor().Object(), "Trap", plan["Floor1"]["traps"]);
  house.posTrapsHouse = AddPoints(house.SecondFloor().Object(), "Trap", plan["Floor2"]["traps"]);
  std::ranges::copy(house.posTrapsFloors_1, std::back_inserter(house.posTrapsHouse));
}

// The upper storey already has a wall from AddDoor, and this makes another from the same numbers.
// It is made under the storey, whose space the numbers are in, and only then handed to the pad.
UnlockFloorReward& AddFloorUnlock(House& house, const Json& housePlan, const Props& props) {
  const Json plan = housePlan["floorUnlock"];
  SceneObject& pad = AddPoint(house.Object(), "FloorUnlock", plan);
  props.Place(pad, plan["look"]);
  AddLabel(pad, "Offer", plan["label"]);
  AddRewardRing(pad, plan["ring"]);
  // The player's own doors let the player through, so the pad bars the stairs for as long as it is there.
  AddDoorWall(house.SecondFloor().Object(), housePlan["Floor2"]).SetParent(&pad);
  return AddTrigger<UnlockFloorReward>(pad, plan["trigger"]);
}

}  // namespace

House& BuildHouse(SceneObject& object, const Json& plan, const Props& props) {
  props.PlaceGroup(object, "Building", plan["building"]);
  auto& house = object.Add<House>();
  // A braced list is evaluated from left to right, so the ground floor is built first.
  house.floors = {AddFloor(object, FloorType::Floor1, plan, props),
                  AddFloor(object, FloorType::Floor2, plan, props)};
  house.houseNameTxt = AddLabel(object, "Name", plan["nameLabel"]);
  house.txtCollectionBonusGold = AddLabel(object, "GoldRate", plan["goldRateLabel"]);
  house.myHouseTxt = props.PlaceGroup(object, "HomeMarker", plan["homeMarker"]);
  house.playerPoint = AddPoint(object, "PlayerPoint", plan["playerPoint"]);
  house.mimbletPoint = AddPoint(object, "MimbletPoint", plan["mimbletPoint"]);
  house.mimbletUpgradePoint = AddPoint(object, "MimbletUpgradePoint", plan["mimbletUpgradePoint"]);
  house.unlockFloorReward = AddFloorUnlock(house, plan, props);
  AddTrigger<CollectZone>(object.AddChild("CollectZone"), plan["collectZone"]);
  AddInnerVolume(object, plan["innerVolume"]);
  AddTrapPositions(house, plan);
  return house;
}

}  // namespace content
