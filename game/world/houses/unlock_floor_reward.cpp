/*
 * A completed reward opens the second floor, records the unlock in the profile even if no house
 * was found, and hides the pad.
 */
#include "game/world/houses/unlock_floor_reward.h"

#include "game/shortcuts.h"
#include "game/world/houses/house.h"

namespace game {

void UnlockFloorReward::OnValidate() {
  RingPickup::OnValidate();
  house = Object().FindInParents<House>();
}

void UnlockFloorReward::OnRewardComplete() {
  if (house) house->UnlockFloor2();
  Profile().houseProfile.isUnlocked = true;
  Object().SetActive(false);
  PostponeAdBreak();
}

}  // namespace game
