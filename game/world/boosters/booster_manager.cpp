/*
 * Puts booster pickups on the map and runs the countdowns of double gold and the freeze. The
 * seconds left are kept in the profile, so SetInfo can start both countdowns at launch and have
 * them go on from there. Each countdown writes its rate to the profile, updates the HUD once a
 * second and restores the default at the end; the freeze also raises an event.
 */
#include "game/world/boosters/booster_manager.h"

#include "framework/core/event_manager.h"
#include "game/characters/player/third_person_controller.h"
#include "game/data/game_events.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/world/boosters/booster_reward.h"
#include "game/world/game_controller.h"
#include "game/world/map/pos_spawn_manager.h"

namespace game {
namespace {

BoosterProfiles& Boosters() { return Profile().boosterProfile; }

}  // namespace

void BoosterManager::SetInfo() {
  // Nothing else grants a key, so every launch has one to find.
  Spawn(BoosterType::MagicKey);
  SpawnBoosterRewardOnMap();
  _freeze = UpdateBoosterFreeze();
  _doubleGold = UpdateBoosterX2Gold();
}

EnabledRoutine BoosterManager::SpawnBoosterRewardOnMap() {
  while (true) {
    co_await Seconds(Config().timeSpawnBooster);
    Spawn(BoosterType::Shield);
  }
}

void BoosterManager::Spawn(BoosterType type) {
  const bool isShield = type == BoosterType::Shield;
  // Only shields count towards boosterMax; BoosterReward takes one off when a shield is collected.
  if (isShield && boosterCount >= Config().boosterMax) return;
  const SceneObject* point = Root()._posSpawnManager->GetSpawnPoint();
  // With no point to be had, nothing is spawned or counted; for shields the timer tries again.
  if (!point) return;
  Pool().InstantiateBooster(type, point->Position()).Object().SetParent(&Object());
  if (isShield) ++boosterCount;
}

void BoosterManager::UseShield() {
  if (Boosters().shield <= 0) return;
  Boosters().ChangeShield(-1);
  CheckBoosterShieldActive();
}

void BoosterManager::UseMagicKey() {
  if (Boosters().magicKey <= 0) return;
  Boosters().ChangeMagicKey(-1);
  Log::Info("Unlock house");
}

void BoosterManager::CheckBoosterShieldActive() { Player()._shieldFx->SetActive(Boosters().shield > 0); }

Routine BoosterManager::SetX2Gold() {
  // Sets the full time rather than adding to it. The running countdown is replaced below, as two
  // at once would take off two seconds each second.
  Boosters().timeX2Gold = Config().timeX2Gold;
  co_await NextFrame();
  _doubleGold.Stop();
  _doubleGold = UpdateBoosterX2Gold();
}

EnabledRoutine BoosterManager::UpdateBoosterX2Gold() {
  // Held across the waits, so the profile object must stay where it is while this runs.
  BoosterProfiles& boosters = Boosters();
  while (boosters.timeX2Gold > 0) {
    Root().ChangeTextGoldRateCollectionPlayer();
    Hud().CheckStatusButtonBonusGold(boosters.timeX2Gold);
    co_await Seconds(1);
    --boosters.timeX2Gold;
    boosters.goldRateBooster = Config().goldRateX2;
    vfxCoinShower->SetActive(true);
  }
  // Also reached at once when no time is left, which resets the rate at launch.
  boosters.goldRateBooster = Config().goldRateDefault;
  vfxCoinShower->SetActive(false);
  Hud().CheckStatusButtonBonusGold(boosters.timeX2Gold);
  Root().ChangeTextGoldRateCollectionPlayer();
}

Routine BoosterManager::SetFreezeAI() {
  Boosters().timeFreezeAI = Config().timeFreezeAI;
  co_await NextFrame();
  _freeze.Stop();
  _freeze = UpdateBoosterFreeze();
  Events().Raise(UseFreezeBoosterEvent());
}

EnabledRoutine BoosterManager::UpdateBoosterFreeze() {
  BoosterProfiles& boosters = Boosters();
  while (boosters.timeFreezeAI > 0) {
    Hud().CheckStatusButtonFreezeAI(boosters.timeFreezeAI);
    co_await Seconds(1);
    --boosters.timeFreezeAI;
    boosters.speedRateAI = Config().speedFreeze;
  }
  boosters.speedRateAI = Config().speedNormal;
  Hud().CheckStatusButtonFreezeAI(boosters.timeFreezeAI);
  // Raised even if no freeze was running, so listeners have to accept it at launch.
  Events().Raise(CancleFreezeBoosterEvent());
}

}  // namespace game
