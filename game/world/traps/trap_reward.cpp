/*
 * Pays out a trap pickup when its reward is complete: the trap joins the player's stock, the red
 * dots are checked again, and the spawn point and the pickup are given back for reuse.
 */
#include "game/world/traps/trap_reward.h"

#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/inventory/slot_weapon.h"
#include "game/world/game_controller.h"
#include "game/world/map/pos_spawn_manager.h"
#include "game/world/traps/trap_manager.h"
#include "game/world/traps/trap_stock.h"

namespace game {

std::string TrapReward::AdPlacement() const { return fmt::format("watch_ads_trap_{}", weaponType); }

void TrapReward::OnRewardComplete() {
  AddTrapToInventory();
  // The point is looked up by the pickup's position, so this comes before the pickup returns to
  // the pool.
  Root()._posSpawnManager->FreeSpawnPoint(Object().Position());
  Pool().DestroyTrap(weaponType, Object());
  PostponeAdBreak();
}

void TrapReward::AddTrapToInventory() {
  TrapStock::ChangeHeld(weaponType, 1);
  if (SlotWeapon* cell = Pool().slotWeaponPool.Find(weaponType)) cell->CheckDotRed(weaponType);
  Hud().CheckDotRedInventory();
  // Makes room under the cap that Spawn checks.
  --Root()._trapManager->trapCount;
}

}  // namespace game
