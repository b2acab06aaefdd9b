/*
 * Tracks who is inside a house through trigger entry and exit, so that a lock can throw them out.
 * Entry also has effects of its own: a bot may be hit, and the player may spend a magic key.
 */
#include "game/world/locks/raycast_bot_in_house.h"

#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/shortcuts.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"

namespace game {

void RaycastBotInHouse::OnValidate() { houseParent = Object().FindInParents<House>(); }

void RaycastBotInHouse::OnTriggerEnter(Collider& other) {
  if (BotController* bot = BotOf(other)) Admit(*bot);
  if (IsPlayer(other)) AdmitPlayer();
}

void RaycastBotInHouse::OnTriggerExit(Collider& other) {
  if (const BotController* bot = BotOf(other)) RemoveFirst(BotControllers, bot);
  if (IsPlayer(other)) playerController = nullptr;
}

void RaycastBotInHouse::Admit(BotController& bot) {
  // The owner is no intruder. Duplicates are kept out because leaving removes just one entry.
  if (bot._houseId == houseParent->houseID || Contains(BotControllers, &bot)) return;
  BotControllers.push_back(bot);
  if (houseParent->IsPlayers() && !houseParent->IsUnlocked()) bot.TakeDamage(&Object());
}

void RaycastBotInHouse::AdmitPlayer() {
  playerController = Player();
  House& house = *houseParent;
  // A key is spent only if the player has one and the house is a bot's and still shut.
  if (house.IsPlayers() || house.IsUnlocked() || Profile().boosterProfile.magicKey <= 0) return;
  // The countdown is stopped before the house is opened, as it will no longer do that itself.
  house.StopLockBase();
  house.SetUpHouseUnlock();
  house.SetLockFloor(false);
  Root()._boosterManager->UseMagicKey();
}

void RaycastBotInHouse::RemoveAllBotFromHouse() {
  // The list is not cleared here; `OnTriggerExit` takes a bot off when it leaves.
  for (const Ref<BotController>& bot : BotControllers) {
    if (!bot) continue;
    bot->_botAction->RestoreStealSlot();
    bot->SendHome();
  }
}

void RaycastBotInHouse::RemovePlayer() {
  if (!playerController) return;
  PlayerAction()._IsMove = false;
  PlayerAction().RestoreMimbeletMonster();
  Root().HouseBack();
  // Cleared by hand, so another call does nothing even before the exit trigger has fired.
  playerController = nullptr;
  Log::Info("<color=cyan>Player removed from house</color>");
}

}  // namespace game
