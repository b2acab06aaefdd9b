#pragma once

#include "framework/core/event_manager.h"
#include "game/data/prelude.h"

// A listener reads an event during the call, and keeps no reference to it.
namespace game {

// Each of these carries the count that the player now holds.
struct GoldEvent : GameEvent {
  explicit GoldEvent(int gold = 0) : Gold(gold) {}
  int Gold;
};
struct CupChangeEvent : GameEvent {
  explicit CupChangeEvent(int cup = 0) : Cup(cup) {}
  int Cup;
};
struct ShieldEvent : GameEvent {
  explicit ShieldEvent(int shield) : Shield(shield) {}
  int Shield;
};
struct MagicKeyEvent : GameEvent {
  explicit MagicKeyEvent(int magicKey) : MagicKey(magicKey) {}
  int MagicKey;
};
struct BearTrapEvent : GameEvent {
  explicit BearTrapEvent(int bearTrap) : BearTrap(bearTrap) {}
  int BearTrap;
};
struct SpikeTrapEvent : GameEvent {
  explicit SpikeTrapEvent(int spikeTrap) : SpikeTrap(spikeTrap) {}
  int SpikeTrap;
};
struct GunTurretEvent : GameEvent {
  explicit GunTurretEvent(int gunTurret) : GunTurret(gunTurret) {}
  int GunTurret;
};

/// Follows every `CupChangeEvent`.
struct AddCupEvent : GameEvent {};
/// The player has made the first choice of a character.
struct SelectPlayerEvent : GameEvent {};
struct UseFreezeBoosterEvent : GameEvent {};
struct CancleFreezeBoosterEvent : GameEvent {};
/// The ad-break pop-up begins to open, and to close.
struct OpenInterAdsEvent : GameEvent {};
struct CloseInterAdsEvent : GameEvent {};
struct WatchedAdsEvent : GameEvent {};

inline EventManager& Events() { return EventManager::Instance(); }

}  // namespace game
