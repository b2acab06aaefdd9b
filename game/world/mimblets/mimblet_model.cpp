/*
 * Counts finished videos for the model on show and, once there are enough, has the showcase
 * replace it with a real mimblet.
 */
#include "game/world/mimblets/mimblet_model.h"

#include "game/shortcuts.h"
#include "game/world/game_controller.h"
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"
#include "game/world/pickups/progress_reward.h"

namespace game {

void MimbletModel::SetInfo() {
  currentReward = 0;
  Object().SetLocalPose({.scale = Vec3(kShowcaseScale)});
  progressReward->Object().SetActive(true);
  progressReward->SetTextInfoReward(currentReward, rawMimblet.Reward);
  Object().SetActive(true);
}

std::string MimbletModel::AdPlacement() const { return fmt::format("watch_ads_mimblet{}", type); }

void MimbletModel::OnRewardComplete() {
  progressReward->ResetProcess();
  // With a `Reward` of 3, the first two videos only raise the count, and the third makes the swap.
  if (++currentReward >= rawMimblet.Reward) {
    currentReward = 0;
    SpawnMimbletForUpgrade& showcase = *Root()._spawnMimbletForUpgrade;
    // The lines below still use this model, so removing it must not destroy it at once.
    showcase.RemoveModel();
    showcase.SpawnMimblet(type);
  }
  PostponeAdBreak();
  progressReward->SetTextInfoReward(currentReward, rawMimblet.Reward);
}

}  // namespace game
