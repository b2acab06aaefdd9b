/*
 * Gives the bots' tasks short ways to reach their bot, its body and its agent, and to draw
 * chances.
 */
#include "game/characters/bots/tasks/bot_task.h"

#include "engine/core/random.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/shortcuts.h"

namespace game {

BotController& BotAccess::Bot() const {
  // Looked up on first use and then kept, since the constructor only stores the task's pointer.
  if (!_botController) _botController = _task->Object().Get<BotController>();
  return *_botController;
}

BotAction& BotAccess::Body() const { return *Bot()._botAction; }

NavAgent& BotAccess::Agent() const { return *Body()._Agent; }

SceneObject* BotAccess::SpottedObject() const {
  return Bot()._attackTarget ? Bot()._attackTarget->TargetGameObject() : nullptr;
}

float BotAccess::DistanceTo(const SceneObject& object) const {
  return Distance(_task->Object().Position(), object.Position());
}

void BotAccess::RollReturnToLock() const {
  Bot()._isReturningToLock = Config().percentBotLockHouse >= Random::Range(0, 100);
}

// With 4 sides the draw is 0 to 3, and only 0 counts.
bool OneIn(int sides) { return Random::Range(0, sides) == 0; }

}  // namespace game
