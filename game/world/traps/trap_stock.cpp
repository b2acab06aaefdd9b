/*
 * Keeps the player's trap counts and placed positions in the profile, through one table with a row
 * for each kind. A row holds member pointers to the count, its change method, the position list
 * and the HUD refresh, so one function body serves all kinds.
 */
#include "game/world/traps/trap_stock.h"

#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"

namespace game {
namespace {

/// Where the profile and the HUD keep one kind of trap.
struct Ledger {
  int InventoryProfiles::*held;
  void (InventoryProfiles::*change)(int);
  std::vector<Vec3> InventoryProfiles::*placed;
  void (InGamePanel::*showPlaced)();
};

const Ledger& LedgerOf(WeaponType type) {
  using Stored = InventoryProfiles;
  // The rows must stand in the order of kTrapKinds, because a kind's index there picks its row:
  // SpikeTrap is at 1 and gets the second. A new kind needs an entry in both.
  static constexpr std::array<Ledger, kTrapKinds.size()> kLedgers{{
      {&Stored::bearTrap, &Stored::ChangeBearTrap, &Stored::posBearTrapUsed,
       &InGamePanel::SetBearTrapUsedInfo},
      {&Stored::spikeTrap, &Stored::ChangeSpikeTrap, &Stored::posSpikeTrapUsed,
       &InGamePanel::SetSpikeTrapUsedInfo},
      {&Stored::gunTurret, &Stored::ChangeGunTurret, &Stored::posGunTurretUsed,
       &InGamePanel::SetGunTurretUsedInfo},
  }};
  // A type that is not in kTrapKinds gives index 3, one past the last row, and at() throws.
  return kLedgers.at(std::ranges::find(kTrapKinds, type) - kTrapKinds.begin());
}

std::vector<Vec3>& Positions(WeaponType type) { return Profile().inventoryProfile.*LedgerOf(type).placed; }

}  // namespace

bool IsTrap(WeaponType type) { return Contains(kTrapKinds, type); }

int TrapStock::Held(WeaponType type) {
  return IsTrap(type) ? Profile().inventoryProfile.*LedgerOf(type).held : 0;
}

void TrapStock::ChangeHeld(WeaponType type, int change) {
  if (IsTrap(type)) (Profile().inventoryProfile.*LedgerOf(type).change)(change);
}

// This is the profile's own list, not a copy, so AddPlaced and RemovePlaced change it under a
// caller that is still walking it.
const std::vector<Vec3>& TrapStock::Placed(WeaponType type) { return Positions(type); }

void TrapStock::AddPlaced(WeaponType type, Vec3 position) {
  if (!IsTrap(type)) return;
  Positions(type).push_back(position);
  (Hud().*LedgerOf(type).showPlaced)();
}

void TrapStock::RemovePlaced(WeaponType type, Vec3 position) {
  RemoveFirstPoint(Positions(type), position);
  (Hud().*LedgerOf(type).showPlaced)();
}

}  // namespace game
