/*
 * Hands over the booster once the reward is complete, then clears the pickup away: its progress is
 * reset, its spawn point freed and the object returned to the pool.
 */
#include "game/world/boosters/booster_reward.h"

#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/game_controller.h"
#include "game/world/map/pos_spawn_manager.h"
#include "game/world/pickups/progress_reward.h"

namespace game {

std::string BoosterReward::AdPlacement() const { return fmt::format("watch_ads_booster_{}", boosterType); }

void BoosterReward::OnRewardComplete() {
  AddBooster();
  progressReward->ResetProcess();
  // The point is given by position, so it is freed before the object goes back to the pool.
  Root()._posSpawnManager->FreeSpawnPoint(Object().Position());
  Pool().DestroyBooster(boosterType, Object());
  PostponeAdBreak();
}

void BoosterReward::AddBooster() {
  if (boosterType == BoosterType::MagicKey) return Profile().boosterProfile.ChangeMagicKey(1);
  Profile().boosterProfile.ChangeShield(1);
  Root()._boosterManager->CheckBoosterShieldActive();
  // Keys return above, as Spawn does not count them.
  --Root()._boosterManager->boosterCount;
}

}  // namespace game
