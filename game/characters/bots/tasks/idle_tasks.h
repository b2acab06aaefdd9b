#pragma once

#include "game/characters/bots/tasks/bot_task.h"

namespace game {

/// Strolls to one of the map's patrol points.
class BotPatrol : public BaseBotAction {
  void OnEnter() override;
  TaskStatus OnTick() override;

  Ref<SceneObject> _waypoint;
};

/// Lets 2 to 9 seconds pass, and leaves the body alone.
class BotIdle : public ActionTask {
  void OnEnter() override;
  TaskStatus OnTick() override;

  float idleTimer = 0;
  float idleTime = 0;
};

/// Stands about, every other time, and makes up the bot's mind about buying and stealing.
class BotWait : public BaseBotAction {
 public:
  float minWaitTime = 1;
  float maxWaitTime = 5;

 private:
  void OnEnter() override;
  TaskStatus OnTick() override;
  void OnExit() override;

  bool isWaiting = false;
  float waitTime = 0;
  /// Seconds so far.
  float startTime = 0;
};

/// Holds `CheckBotMoveTargetComplete` up for as long as it runs.
class ResetCheckReachTarget : public ActionTask {
  TaskStatus OnTick() override;

  SharedBool _IsReachTarget{this, BotVariable::kIsReachTarget};
};

}  // namespace game
