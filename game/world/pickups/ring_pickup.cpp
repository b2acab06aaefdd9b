/*
 * Links a ring to a video: entering starts the fill, a full ring asks for the video, and its
 * completion calls the subclass's reward. Leaving early empties the ring.
 */
#include "game/world/pickups/ring_pickup.h"

#include "game/shortcuts.h"
#include "game/world/game_controller.h"
#include "game/world/pickups/progress_reward.h"

namespace game {

void RingReward::OnValidate() { progressReward = Object().FindInChildren<ProgressReward>(Include::Inactive); }

// Paired with OnDisable, so a disabled pickup does not react to its ring.
void RingReward::OnEnable() { progressReward->action.Connect(this, &RingReward::Action); }

void RingReward::OnDisable() { progressReward->action.Disconnect(this); }

void RingReward::StartFilling() {
  if (!Root().IsBodyHit()) progressReward->isFill = true;
}

void RingReward::Action() { WatchVideo(AdPlacement(), {this, &RingReward::OnRewardComplete}); }

void RingPickup::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) StartFilling();
}

void RingPickup::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) progressReward->ResetProcess();
}

}  // namespace game
