#pragma once

#include "game/characters/bots/tasks/bot_task.h"

namespace game {

/// Goes to the road and takes a mimblet off it. A bot pays nothing.
class BotBuyMimblet : public BaseBotAction {
  void OnEnter() override;
  TaskStatus OnTick() override;
  void OnExit() override;

  Ref<MimbletMonster> mimbletMonster;
  Ref<Slot> targetSlot;
  SharedBool isDetectedPlayer{this, BotVariable::kIsDetectedPlayer};
};

/// Goes to an open house and picks up one of its mimblets. It succeeds with the loot in its hands.
class BotStealMimblet : public BaseBotAction {
 public:
  /// The house that it has picked, or null.
  House* Victim() const;

  void OnEnter() override;
  TaskStatus OnTick() override;

  Ref<Slot> targetSlot;
};

/// Carries the loot home. At a full house it only makes room, and has to be run again.
class BotStealMimbletToHouse : public BaseBotAction {
  void OnEnter() override;
  TaskStatus OnTick() override;
  void OnExit() override;

  Ref<Slot> targetSlot;
  SharedBool isDetectedPlayer{this, BotVariable::kIsDetectedPlayer};
};

/// Goes home and steps on the lock pad. A full house is thinned out on the way.
class BotLockHouse : public BaseBotAction {
  void OnEnter() override;
  TaskStatus OnTick() override;
  void OnExit() override;
  void CheckSellMimblet();

  Ref<SceneObject> _lockTrans;
  SharedBool canAttack{this, BotVariable::kCanAttack};
};

}  // namespace game
