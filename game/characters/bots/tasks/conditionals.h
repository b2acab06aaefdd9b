#pragma once

#include "game/characters/bots/tasks/bot_task.h"

namespace game {

// These fail when the bot has something to do.

class CheckBuyMimblet : public BaseBotConditional {
  TaskStatus OnTick() override;
};

class CheckStealMimblet : public BaseBotConditional {
  TaskStatus OnTick() override;
};

/// Draws anew at every entry whether the bot cares to lock.
class CheckReturnToLock : public BaseBotConditional {
  void OnEnter() override { RollReturnToLock(); }
  TaskStatus OnTick() override;
};

class IsStun : public BaseBotConditional {
  TaskStatus OnTick() override;
};

class IsHit : public BaseBotConditional {
  TaskStatus OnTick() override { return FailureIf(isHit.Get()); }

  SharedBool isHit{this, BotVariable::kIsHit};
};

class IsPlayerVisible : public BaseBotConditional {
  void OnEnter() override;
  TaskStatus OnTick() override { return FailureIf(isDetectedPlayer.Get()); }

  bool _IsNotStart = false;
  SharedBool isDetectedPlayer{this, BotVariable::kIsDetectedPlayer};
};

/// Fails at once, unless `ResetCheckReachTarget` runs beside it.
class CheckBotMoveTargetComplete : public BaseBotConditional {
  void OnEnter() override { _IsReachTarget.Set(true); }
  TaskStatus OnTick() override { return _IsReachTarget.Get() ? TaskStatus::Failure : TaskStatus::Running; }

  SharedBool _IsReachTarget{this, BotVariable::kIsReachTarget};
};

// These succeed when what they name is so.

class BotRandomChance : public BaseBotConditional {
 public:
  float chance = 0.3f;

 private:
  void OnEnter() override;
  TaskStatus OnTick() override { return SuccessIf(valueRandom <= chance); }

  float valueRandom = 0;
};

/// Three times in ten.
class IsBotIdle : public BaseBotConditional {
  void OnEnter() override;
  TaskStatus OnTick() override { return SuccessIf(isIdleState); }

  bool isIdleState = false;
};

/// The player is near, in whatever direction.
class IsDetectPlayer : public ConditionalTask {
 public:
  float viewDistance = 2;

 private:
  TaskStatus OnTick() override;
};

/// The spotted target is within reach. Finding that out by itself takes it one tick more.
class IsRangeAttack : public BaseBotConditional {
  void OnEnter() override;
  TaskStatus OnTick() override;

  float attackRange = 2;
  SharedObject target{this, BotVariable::kTarget};
  SharedBool canAttack{this, BotVariable::kCanAttack};
  SharedBool isDetectedPlayer{this, BotVariable::kIsDetectedPlayer};
};

}  // namespace game
