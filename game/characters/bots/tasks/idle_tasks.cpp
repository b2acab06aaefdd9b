/*
 * Fills a bot's time between errands with strolls and pauses. The pauses add up frame time until a
 * length drawn on entry is reached. `BotWait` also draws the flags that the buying and stealing
 * checks read, which is how a bot gets from standing about to its next errand.
 */
#include "game/characters/bots/tasks/idle_tasks.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/bots/bot_point_manager.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"

namespace game {

void BotPatrol::OnEnter() {
  _waypoint = Root()._botPointManager->GetRandomPoint();
  if (_waypoint) Agent().SetDestination(_waypoint->Position());
  Body()._IsMove = true;
}

TaskStatus BotPatrol::OnTick() {
  if (!_waypoint) {
    Log::Info(" No waypoints available for patrol.");
    return TaskStatus::Failure;
  }
  // While the path is still being computed, the remaining distance says nothing about the new
  // waypoint, so it must not count as an arrival.
  const bool hasArrived = !Agent().IsPathPending() && Agent().RemainingDistance() < Agent().stoppingDistance;
  return hasArrived ? TaskStatus::Failure : TaskStatus::Running;
}

void BotIdle::OnEnter() {
  Log::Info(" <color=yellow>BotIdle OnStart</color> ");
  idleTime = 0;
  idleTimer = Random::Range(2, 10);
}

TaskStatus BotIdle::OnTick() {
  idleTime += Time::Delta();
  if (idleTime < idleTimer) return TaskStatus::Running;
  Log::Info(" <color=yellow>BotIdle completed</color> ");
  return TaskStatus::Failure;
}

void BotWait::OnEnter() {
  isWaiting = OneIn(2);
  if (!isWaiting) return;
  waitTime = Random::Range(minWaitTime, maxWaitTime);
  startTime = 0;
  Body()._IsMove = false;
  Agent().ResetPath();
}

TaskStatus BotWait::OnTick() {
  startTime += Time::Delta();
  // Without a wait this falls through on the first tick, straight to the draw.
  if (isWaiting && startTime < waitTime) return TaskStatus::Running;
  Bot()._canBuyMimblet = OneIn(6);
  return TaskStatus::Success;
}

// Drawn apart from the wish to buy: both come up together in about one wait out of 18.
void BotWait::OnExit() { Bot()._canStealMimblet = OneIn(3); }

// Never finishes by itself. It has to keep clearing the flag, because `CheckBotMoveTargetComplete`
// sets it on entry and fails once it reads true.
TaskStatus ResetCheckReachTarget::OnTick() {
  _IsReachTarget.Set(false);
  return TaskStatus::Running;
}

}  // namespace game
