/*
 * The bot's tasks for spotting, chasing and attacking a target, and for recovering from a stun or
 * a hit. LookAround stores what it sees on the bot, and BotChase and BotAttack copy that into
 * their own target on entry. The chase raises canAttack once in range, and the attack lowers it
 * when the target gets away. Both recovery tasks first send a carried mimblet back to its slot,
 * then count time.
 */
#include "game/characters/bots/tasks/combat_tasks.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/shortcuts.h"
#include "game/world/facing.h"

namespace game {
namespace {

/// Degrees per second at which an attacker turns to its target.
constexpr float kTurnSpeed = 360;

}  // namespace

void LookAround::OnEnter() {
  viewRange = Body()._ViewRange;
  if (!eye) Log::Error("Eye transform is not assigned.");
}

// Never ends by itself: its results are the detection variable and the bot's attack target.
TaskStatus LookAround::OnTick() {
  if (!eye) return TaskStatus::Running;
  std::array<Ref<Collider>, 2> hits;
  // The array has room for two colliders, so one tick looks at no more than two.
  const int count = Physics::OverlapSphere(eye->Position(), viewRange, hits, playerLayer);
  for (const Ref<Collider>& hit : std::span(hits).first(count)) {
    // The view angle spans both sides: at 90 degrees, whatever lies 45 or more off the eye's
    // forward direction is skipped.
    if (AngleBetween(eye->Forward(), hit->Object().Position() - eye->Position()) >= viewAngle / 2) continue;
    isDetectedPlayer.Set(true);
    // When both hits are in view, the later one in the array becomes the target.
    if (ITarget* spotted = hit->Object().Find<ITarget>()) Bot().SetAttackTarget(spotted);
  }
  return TaskStatus::Running;
}

void BotChase::OnEnter() {
  stopChaseRange = Body()._AttackRange;
  // Fixed for the whole chase; something spotted later counts from the next entry.
  target.Set(SpottedObject());
  if (target.Get()) Agent().SetDestination(target.Get()->Position());
  Body()._IsMove = true;
}

TaskStatus BotChase::OnTick() {
  if (!target.Get()) return TaskStatus::Failure;
  if (!isDetectedPlayer.Get()) {
    Log::Info(" [ChasePlayer] Không phát hiện player, không đuổi theo.");
    return TaskStatus::Failure;
  }
  // Renewed on each tick, because the target moves.
  Agent().SetDestination(target.Get()->Position());
  if (DistanceTo(*target.Get()) > stopChaseRange) return TaskStatus::Running;
  canAttack.Set(true);
  return TaskStatus::Success;
}

// Without this the agent would go on walking to the last destination after the chase.
void BotChase::OnExit() { Agent().ResetPath(); }

void BotAttack::OnEnter() {
  attackRange = Body()._AttackRange;
  target.Set(SpottedObject());
}

TaskStatus BotAttack::OnTick() {
  if (!target.Get()) {
    Log::Info("Target is not set for BotAttack task.");
    return TaskStatus::Failure;
  }
  if (DistanceTo(*target.Get()) > attackRange) {
    canAttack.Set(false);
    return TaskStatus::Failure;
  }
  TransformExtensions::LookAtSmoothFlat(Object(), *target.Get(), kTurnSpeed);
  // The last attack time is not reset on entry, so leaving and coming back does not skip the
  // cooldown. With a cooldown of 2, an attack at 10 allows the next at 12.
  if (Time::Now() >= lastAttackTime + cooldown) {
    lastAttackTime = Time::Now();
    Body().SetAttack(true);
  }
  return TaskStatus::Running;
}

void BotAttack::OnExit() { Body().SetAttack(false); }

void BotStun::OnEnter() {
  _stunDuration = 0;
  Body().RestoreStealSlot();
  Body()._IsMove = false;
  Agent().SetStopped(true);
  Agent().ResetPath();
}

TaskStatus BotStun::OnTick() {
  _stunDuration += Time::Delta();
  if (_stunDuration < kBearTrapStunSeconds) return TaskStatus::Running;
  Body().StunComplete();
  // Failure is the normal end here, as it tells the tree that the work is done.
  return TaskStatus::Failure;
}

void BotStun::OnExit() { Agent().SetStopped(false); }

void BotStandUp::OnEnter() {
  Agent().SetStopped(false);
  Agent().ResetPath();
  timer = 0;
  Body().RestoreStealSlot();
}

TaskStatus BotStandUp::OnTick() {
  timer += Time::Delta();
  return timer < timeToStandUp ? TaskStatus::Running : TaskStatus::Failure;
}

void BotStandUp::OnExit() {
  // Also when it is cut short: a bot that stayed hit could never be hit again.
  isHit.Set(false);
  // TakeDamage raises a flag in the tree and one on the body, so both have to come down together.
  Body()._IsHit = false;
  Agent().SetStopped(true);
}

}  // namespace game
