/*
 * Runs a floor trap from arming to its return to the pool. When a collider of another house
 * enters, Spring shows the trap and starts its countdown, TellOwner updates the owner's records,
 * and the subclass catches the bot or the player. Arm is needed before each use, because it sets
 * the owner and clears the sprung flag.
 */
#include "game/world/traps/ground_traps.h"

#include "engine/animation/animator.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/data/audio_manager.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/traps/trap_stock.h"

namespace game {

void GroundTrap::Arm(int ownerHouseId) {
  houseId = ownerHouseId;
  _isSprung = false;
  SetTrapVisibility();
}

void GroundTrap::SetTrapVisibility() { trapRenderer->SetActive(houseId == Config().playerHouseId); }

void GroundTrap::OnTriggerEnter(Collider& other) {
  // A collider that belongs to no house counts as the trap's own, so it sets nothing off.
  if (HouseIdOf(other).value_or(houseId) == houseId) return;
  Spring();
  TellOwner();
  if (const BotController* bot = BotOf(other)) {
    CatchBot(*bot->_botAction);
  } else {
    CatchPlayer();
  }
}

Routine GroundTrap::Spring() {
  // A second victim during the linger time finds the flag set and starts no new countdown, so
  // Vanish runs once for each arming.
  if (std::exchange(_isSprung, true)) co_return;
  // Traps of other houses are hidden from the player until this point.
  trapRenderer->SetActive(true);
  if (auto* animator = trapRenderer->Find<Animator>()) animator->SetTrigger("isSprung");
  co_await RealSeconds(_lingerSeconds);
  Vanish();
}

void GroundTrap::TellOwner() {
  House& house = Houses().HouseAt(houseId);
  if (house.IsPlayers()) return TrapStock::RemovePlaced(_kind, Object().Position());
  house.RemoveUsedTrapPosition(Object().Position());
  house.SpawnNewTrap();
}

void BearTrap::CatchPlayer() {
  Log::Info("STUN PLAYER");
  PlaySound(SoundType::bearTrap);
  Root().PlayerTriggerBearTrap();
}

void BearTrap::CatchBot(BotAction& bot) {
  Log::Info("STUN BOT");
  PlaySound(SoundType::bearTrap);
  bot.StunAsync();
}

void BearTrap::Vanish() {
  Log::Info("END STUN");
  Pool().DestroyBearTrap(Object());
}

void SpikeTrap::CatchPlayer() {
  Log::Info("PlAYER DIE!");
  PlaySound(SoundType::spikeTrap);
  Root().PlayerTriggerSpikeTrap();
}

void SpikeTrap::CatchBot(BotAction& bot) {
  Log::Info("BOT DIE");
  PlaySound(SoundType::spikeTrap);
  bot.TriggerSpikeTrap();
}

void SpikeTrap::Vanish() { Pool().DestroySpikeTrap(Object()); }

}  // namespace game
