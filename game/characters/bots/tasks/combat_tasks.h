#pragma once

#include "engine/scene/layer_mask.h"
#include "game/characters/bots/tasks/bot_task.h"

namespace game {

/// Watches for a target in front of the bot. It never ends, and never forgets what it has seen.
class LookAround : public BaseBotAction {
 public:
  /// Degrees from side to side.
  float viewAngle = 120;
  LayerMask playerLayer;
  Ref<SceneObject> eye;

 private:
  void OnEnter() override;
  TaskStatus OnTick() override;

  float viewRange = 10;
  SharedBool isDetectedPlayer{this, BotVariable::kIsDetectedPlayer};
};

/// Runs after what the bot has spotted, and succeeds within striking distance.
class BotChase : public BaseBotAction {
  void OnEnter() override;
  TaskStatus OnTick() override;
  void OnExit() override;

  float stopChaseRange = 2;
  SharedObject target{this, BotVariable::kTarget};
  SharedBool isDetectedPlayer{this, BotVariable::kIsDetectedPlayer};
  SharedBool canAttack{this, BotVariable::kCanAttack};
};

/// Swings at the target again and again, until that is out of reach.
class BotAttack : public BaseBotAction {
 public:
  /// Seconds between two swings.
  float cooldown = 2;

 private:
  void OnEnter() override;
  TaskStatus OnTick() override;
  void OnExit() override;

  float attackRange = 2;
  double lastAttackTime = 0;
  SharedObject target{this, BotVariable::kTarget};
  SharedBool canAttack{this, BotVariable::kCanAttack};
};

/// Sits out a bear trap.
class BotStun : public BaseBotAction {
  void OnEnter() override;
  TaskStatus OnTick() override;
  void OnExit() override;

  /// Seconds so far.
  float _stunDuration = 0;
};

/// Gets up after a hit. It leaves the agent stopped, for a later task to release.
class BotStandUp : public BaseBotAction {
 public:
  float timeToStandUp = 3;

 private:
  void OnEnter() override;
  TaskStatus OnTick() override;
  void OnExit() override;

  float timer = 0;
  SharedBool isHit{this, BotVariable::kIsHit};
};

}  // namespace game
