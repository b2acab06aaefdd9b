/*
 * Carries out a bot's errands: buying, stealing, bringing loot home and locking up. The tasks
 * choose a goal on entry and steer towards it tick by tick; the first three act within `kReach`,
 * while locking waits for the house to report itself locked. Failure is also the normal end here:
 * only the theft returns Success. The tasks are linked through flags on the bot and through the
 * body's `_StealSlot`, which the trip home needs.
 */
#include "game/characters/bots/tasks/errand_tasks.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/bots/bot_action.h"
#include "game/characters/bots/bot_controller.h"
#include "game/shortcuts.h"
#include "game/ui/notices/warning_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"

namespace game {
namespace {

/// How far a bot reaches to buy, take or put down a mimblet.
constexpr float kReach = 5;

// A negative index means that the ground floor is full, and becomes null here. Callers have to
// test for it.
Slot* FirstEmptySlot(const House& house) {
  const FloorManager& floor = house.GroundFloor();
  const int index = floor.GetSlotEmpty();
  return index < 0 ? nullptr : floor.floorSlots[index].Get();
}

}  // namespace

void BotBuyMimblet::OnEnter() {
  RollReturnToLock();
  mimbletMonster = Root()._mimbletSpawnManager->GetNearestMimbletToSpawnPoint();
  if (mimbletMonster) Agent().SetDestination(mimbletMonster->Object().Position());
  Body()._IsMove = true;
  targetSlot = FirstEmptySlot(Bot().Home());
  if (!targetSlot) Log::Info(" <color=red>BotBuyMimblet OnStart</color> No empty slot found in the house.");
}

TaskStatus BotBuyMimblet::OnTick() {
  // Also ends the walk when the mimblet stops being for sale before the bot gets there.
  if (!targetSlot || !mimbletMonster || !mimbletMonster->IsForSale()) return TaskStatus::Failure;
  // Renewed in each tick, so that the bot heads for where the mimblet is now and not for where it
  // was on entry.
  Agent().SetDestination(mimbletMonster->Object().Position());
  if (DistanceTo(mimbletMonster->Object()) > kReach) return TaskStatus::Running;

  // The slot was chosen before the walk and may have been filled since, so another is looked up.
  // If there is none, nothing is bought.
  if (targetSlot->_state != SlotState::Empty) targetSlot = FirstEmptySlot(Bot().Home());
  if (targetSlot) {
    mimbletMonster->OnBuy(targetSlot->_mimbletPos->Position(), TargetMoveType::Slot, *targetSlot, false);
    Root()._mimbletSpawnManager->RemoveMimblet(*mimbletMonster);
  }
  return TaskStatus::Failure;
}

// The wish to buy is dropped whether or not a purchase came about. It takes a new draw, such as
// the one in `BotWait`, to bring the bot back here.
void BotBuyMimblet::OnExit() {
  isDetectedPlayer.Set(false);
  Bot()._canBuyMimblet = false;
}

House* BotStealMimblet::Victim() const { return targetSlot ? targetSlot->_house.Get() : nullptr; }

void BotStealMimblet::OnEnter() {
  if (const House* house = Houses().GetRandomUnlockedHouseWithMimblet(Bot()._houseId)) {
    targetSlot = house->GetRandomSlotWithMimblet();
  }
  if (targetSlot) Body()._IsMove = true;
}

TaskStatus BotStealMimblet::OnTick() {
  if (!targetSlot || !targetSlot->IsOccupied()) {
    Log::Info(" <color=red>BotStealMimblet OnUpdate</color> Target slot is null or not full.");
    return TaskStatus::Failure;
  }
  // A house that gets locked during the approach ends the attempt, unless the body already has a
  // `_StealSlot`.
  if (!targetSlot->_house->IsUnlocked() && !Body()._StealSlot) {
    Log::Info("<color=red>BotStealMimblet OnUpdate</color> Target house is locked.");
    return TaskStatus::Failure;
  }
  // Relies on the `IsOccupied` test above, since the slot's mimblet is dereferenced without a
  // check of its own.
  const MimbletMonster& loot = *targetSlot->_mimbletMonster;
  Agent().SetDestination(loot.Object().Position());
  if (DistanceTo(loot.Object()) > kReach) return TaskStatus::Running;

  Body().StealMimblet(*targetSlot);
  if (targetSlot->_house->IsPlayers()) {
    Ui().warningPanel->ShowWarning(fmt::format("Someone is stealing your {}", loot.mimbletType));
  }
  return TaskStatus::Success;
}

void BotStealMimbletToHouse::OnEnter() {
  isDetectedPlayer.Set(false);
  FloorManager& floor = Bot().Home().GroundFloor();
  targetSlot = FirstEmptySlot(Bot().Home());
  // `targetSlot` stays null after the sale, so the first tick fails. The next entry looks for a
  // slot again.
  if (!targetSlot) return floor.SellFiveFullSlots();
  Log::Info(" <color=green>BotStealMimbletToHouse OnStart</color> Found empty slot ID: {}",
            floor.GetSlotEmpty());
}

TaskStatus BotStealMimbletToHouse::OnTick() {
  // Something else may have filled the slot on the way. The replacement can be null, which the
  // next test catches.
  if (targetSlot && targetSlot->_state != SlotState::Empty) targetSlot = FirstEmptySlot(Bot().Home());
  if (!targetSlot || !Body()._StealSlot) {
    Log::Info(" <color=red>Target slot is null or not full</color> .");
    return TaskStatus::Failure;
  }
  Agent().SetDestination(targetSlot->Object().Position());
  if (DistanceTo(targetSlot->Object()) > kReach) return TaskStatus::Running;

  Log::Info("<color=yellow> Steal mimblet to house success! </color>");
  Body().PutDown(*targetSlot);
  return TaskStatus::Failure;
}

void BotStealMimbletToHouse::OnExit() {
  Bot()._canStealMimblet = false;
  // The draw is made only with the house open and no loot held, the same two conditions that
  // `CheckReturnToLock` tests. With `percentBotLockHouse` at 30, a draw of 30 or less sends the
  // bot to lock; otherwise the old decision stands.
  if (!Bot().CheckHouseLocked() && !Body()._StealSlot) {
    Bot()._isReturningToLock = Random::Range(0.0f, 100.0f) <= Config().percentBotLockHouse;
  }
}

void BotLockHouse::OnEnter() {
  _lockTrans = Body().LockHouse();
  // An earlier task, such as `BotStandUp`, may have left the agent stopped, and it would not walk
  // to the pad.
  Agent().SetStopped(false);
  Body()._IsMove = true;
  if (_lockTrans) Agent().SetDestination(_lockTrans->Position());
  canAttack.Set(false);
}

TaskStatus BotLockHouse::OnTick() {
  if (!_lockTrans) return TaskStatus::Failure;
  // Nothing in this tick closes the lock; it just watches for the result while the bot walks to
  // the pad.
  if (Bot().CheckHouseLocked()) {
    CheckSellMimblet();
    return TaskStatus::Failure;
  }
  Agent().SetDestination(_lockTrans->Position());
  return TaskStatus::Running;
}

void BotLockHouse::OnExit() {
  canAttack.Set(false);
  // This runs after the call in the tick as well, and does nothing if a slot is empty by then.
  CheckSellMimblet();
  Bot()._canStealMimblet = OneIn(4);
}

void BotLockHouse::CheckSellMimblet() {
  if (FirstEmptySlot(Bot().Home())) return;
  Log::Info(" <color=red>CheckSellMimblet</color> No empty slot found in the house.");
  Bot().Home().GroundFloor().SellFiveFullSlots();
}

}  // namespace game
