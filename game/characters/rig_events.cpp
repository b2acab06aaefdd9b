/*
 * Carries animation events from a rig to the character that owns it. The animator fires a name,
 * Dispatch matches it to a virtual method, and the player's or the bot's version opens or closes
 * the weapon's hitbox and clears the attack state of its owner, which OnValidate looked up among
 * the parents.
 */
#include "game/characters/rig_events.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_action.h"
#include "game/characters/player_take_damage.h"

namespace game {

void RigEvents::OnCreate() { Object().Get<Animator>().eventFired.Connect(this, &RigEvents::Dispatch); }

// A name that matches none of the three is ignored.
void RigEvents::Dispatch(std::string_view event) {
  if (event == "TakeDamage") TakeDamage();
  if (event == "OnEndAttack") OnEndAttack();
  if (event == "OnEndHit") OnEndHit();
}

void PlayerAnimation::OnValidate() { _action = Object().FindInParents<pThirdPersonAction>(); }

void PlayerAnimation::TakeDamage() { playerTakeDamage->TakeDamage(); }

void PlayerAnimation::OnEndAttack() {
  playerTakeDamage->OnEndAttack();
  // Both, since the player may have changed rigs in mid-swing.
  _action->_IsAttack = _action->_IsAttack2 = false;
}

// The hit flag outlasts the hit clip's end event by a second.
Routine PlayerAnimation::ReseHit() {
  co_await Seconds(1);
  _action->SetHit(false);
}

void BotAnimation::OnValidate() { _botController = Object().FindInParents<BotController>(); }

void BotAnimation::TakeDamage() { _playerTakeDamage->TakeDamage(); }

void BotAnimation::OnEndAttack() {
  _playerTakeDamage->OnEndAttack();
  _botController->_botAction->SetAttack(false);
}

void BotAnimation::OnEndHit() { Log::Info("End animation hit"); }

}  // namespace game
