/*
 * Stands traps on the map for a given house and keeps adding trap pickups at intervals. SetInfo
 * first rebuilds the player's saved traps and then starts the pickup loop. PlaceTrap is Place plus
 * the bookkeeping of the player's stock. Spawn is limited by trapCount, which TrapReward lowers
 * when a pickup is claimed.
 */
#include "game/world/traps/trap_manager.h"

#include <ranges>

#include "engine/core/random.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/ui/hud/button_weapon.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/world/game_controller.h"
#include "game/world/map/pos_spawn_manager.h"
#include "game/world/pickups/progress_reward.h"
#include "game/world/traps/ground_traps.h"
#include "game/world/traps/gun_turret.h"
#include "game/world/traps/trap_reward.h"
#include "game/world/traps/trap_stock.h"

namespace game {
namespace {

/// Of each kind. No player places as many, but a damaged save may list any number.
constexpr int kMostRestored = 200;

}  // namespace

void TrapManager::SetInfo() {
  InitTrapUsed();
  SpawnTrapRewardOnMap();
}

void TrapManager::InitTrapUsed() {
  for (const WeaponType type : kTrapKinds) {
    // Of 250 saved positions the first 200 are placed; the saved list itself is left as it is.
    for (const Vec3 position : TrapStock::Placed(type) | std::views::take(kMostRestored)) {
      // PlaceTrap would be wrong here: it would take from the stock and append to the very list
      // being walked.
      Place(type, position, Config().playerHouseId);
    }
  }
}

WeaponType TrapManager::GetRandomTrapType() const { return Random::Pick(kTrapKinds); }

void TrapManager::Place(WeaponType type, Vec3 position, int id) {
  if (type == WeaponType::BearTrap) Pool().InstantiateBearTrap(position).Arm(id);
  if (type == WeaponType::SpikeTrap) Pool().InstantiateSpikeTrap(position).Arm(id);
  if (type == WeaponType::GunTurret) {
    GunTurret& turret = Pool().InstantiateGunTurret(position);
    // A turret has no Arm, so its range and owner are set here. A type that is no trap matches
    // none of the three cases and places nothing.
    turret.SetInfo();
    turret.houseId = id;
  }
}

void TrapManager::PlaceTrap(WeaponType type, Vec3 position, int id) {
  Place(type, position, id);
  UseTrap(type);
  AddTrapToListUsed(type, position);
}

void TrapManager::UseTrap(WeaponType type) {
  TrapStock::ChangeHeld(type, -1);
  Hud().buttonWeapon->SetSwordWeapon();
}

void TrapManager::AddTrapToListUsed(WeaponType type, Vec3 position) { TrapStock::AddPlaced(type, position); }

EnabledRoutine TrapManager::SpawnTrapRewardOnMap() {
  while (true) {
    // The wait comes first, so no pickup appears at once. The interval is read anew in each round.
    co_await Seconds(Config().timeSpawnTrap);
    Spawn(GetRandomTrapType());
  }
}

void TrapManager::Spawn(WeaponType type) {
  // A full map skips this round; the pickup is not made up for later.
  if (trapCount >= Config().trapMax) return;
  const SceneObject* point = Root()._posSpawnManager->GetSpawnPoint();
  if (!point) return;
  TrapReward& pickup = Pool().InstantiateTrap(type, point->Position());
  pickup.Object().SetParent(&Object());
  pickup.progressReward->Object().SetActive(true);
  pickup.progressReward->ResetProcess();
  // Counted only after both early exits, so each count stands for a pickup that really is on the
  // map.
  ++trapCount;
}

}  // namespace game
