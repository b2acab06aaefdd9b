/*
 * Answers the bot's questions from its flags, shared variables, distances and random draws. Draws
 * are made on entry and the ticks merely test the stored result, so a drawn answer holds for the
 * whole run.
 */
#include "game/characters/bots/tasks/conditionals.h"

#include "engine/core/random.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player/third_person_controller.h"
#include "game/shortcuts.h"

namespace game {

TaskStatus CheckBuyMimblet::OnTick() { return FailureIf(Bot()._canBuyMimblet); }

TaskStatus CheckStealMimblet::OnTick() { return FailureIf(Bot()._canStealMimblet); }

TaskStatus CheckReturnToLock::OnTick() {
  return FailureIf(!Bot().CheckHouseLocked() && Bot()._isReturningToLock && !Body()._StealSlot);
}

TaskStatus IsStun::OnTick() { return FailureIf(Bot()._isStunned); }

void IsPlayerVisible::OnEnter() {
  // Only the first entry clears the flag; later ones keep a sighting, so that the tick can fail on
  // it.
  if (!std::exchange(_IsNotStart, true)) isDetectedPlayer.Set(false);
}

void BotRandomChance::OnEnter() { valueRandom = Random::Value(); }

void IsBotIdle::OnEnter() {
  Log::Info(" <color=yellow>Check IsBotIdle OnStart</color> ");
  isIdleState = Random::Range(0, 100) < 30;
}

TaskStatus IsDetectPlayer::OnTick() {
  return SuccessIf(Distance(Object().Position(), Player().Object().Position()) < viewDistance);
}

void IsRangeAttack::OnEnter() {
  attackRange = Body()._AttackRange;
  target.Set(SpottedObject());
}

// In range, the first tick sets `canAttack` and returns Running, and the next succeeds on the flag
// without measuring the distance again.
TaskStatus IsRangeAttack::OnTick() {
  if (!target.Get()) return TaskStatus::Failure;
  if (canAttack.Get()) return TaskStatus::Success;
  if (!isDetectedPlayer.Get() || DistanceTo(*target.Get()) > attackRange) return TaskStatus::Failure;
  canAttack.Set(true);
  return TaskStatus::Running;
}

}  // namespace game
