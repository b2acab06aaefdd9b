#include "game/characters/bots/bot_action.h"

#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "engine/text/world_text.h"
#include "game/characters/bots/bot_controller.h"
#include "game/characters/player_take_damage.h"
#include "game/data/animator_parameters.h"
#include "game/shortcuts.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/houses/slot.h"
#include "game/world/locks/lock_base.h"
#include "game/world/mimblets/mimblet_monster.h"

namespace game {
namespace {

/// Units per second, before the freeze.
constexpr float kRunningSpeed = 11;
constexpr float kCarryingSpeed = 7;
constexpr float kSpikeTrapSeconds = 3;

}  // namespace

void BotAction::OnValidate() {
  _Animator = Object().FindInChildren<Animator>();
  _SwordGo = Object().FindInChildren<PlayerTakeDamage>(Include::Inactive);
  _BotController = Object().Find<BotController>();
  _Agent = Object().Find<NavAgent>();
}

void BotAction::SetInfo() {
  _SwordGo->Object().SetActive(true);
  _stunFx->SetActive(false);
}

void BotAction::SetAnimation() {
  if (!_Animator) return Log::Error("Animator is null");
  SetMoveByVehicle();
  // Tasks raise `_IsMove` more often than they lower it, and a bot should not run on the spot.
  const bool isUnderWay = _Agent->Velocity() != Vec3(0);
  Push(*_Animator, _IdleId, _MoveId, _IsMove && isUnderWay);
  if (_vehicleAnimator) _vehicleAnimator->SetBool(AnimatorParameters::IS_MOVE, isUnderWay);
}

void BotAction::SetMoveByVehicle() {
  const VehicleType vehicle = _BotController->_vehicleType;
  if (vehicle == VehicleType::FlyingCarpet || vehicle == VehicleType::MagicBroom) _IsMove = false;
}

void BotAction::SetAgentSpeedNormal() {
  _Agent->speed = Profile().boosterProfile.speedRateAI * kRunningSpeed;
}

void BotAction::SetAgentSpeedSteal() {
  _Agent->speed = Profile().boosterProfile.speedRateAI * kCarryingSpeed;
}

SceneObject* BotAction::LockHouse() const {
  const Ref<House> house = Houses().houseList.at(_BotController->_houseId);
  if (house) return &house->GroundFloor().lockBase->lockBaseButton->Object();
  Log::Error("House is null");
  return nullptr;
}

void BotAction::Hold(Ref<Slot> slot) {
  _StealSlot = slot;
  // The loot sits just where the name does.
  _BotController->_nameTxt->SetEnabled(!slot);
  if (!_BotController->_vehicle)
    SetPlayerAnimationType(slot ? PlayerAnimType::MimbletHold : PlayerAnimType::Normal);
}

void BotAction::StealMimblet(Slot& slot) {
  // It has two hands: a mimblet that it forgot about would be lost for good.
  if (_StealSlot) RestoreStealSlot();
  slot._mimbletMonster->BeCarried(Object(), *_BotController->_mimbletPoint);
  slot.Cancel();
  slot.ShowMoneyLabel(false);
  slot._house->NoteRaid();
  Hold(slot);
}

void BotAction::PutDown(Slot& slot) {
  MimbletMonster& mimblet = *_StealSlot->_mimbletMonster;
  if (_StealSlot->_house->IsPlayers())
    Profile().RemoveMimbletInventoryAtIndex(static_cast<int>(mimblet.mimbletType));
  _StealSlot->Vacate();
  slot.Seat(mimblet);
  Hold(nullptr);
}

void BotAction::RestoreStealSlot() {
  if (!_StealSlot) return Log::Info("<color=cyan>Steal slot is null</color>");
  Slot& slot = *_StealSlot;
  slot.Seat(*slot._mimbletMonster);
  if (slot._house->IsPlayers()) {
    slot.StartLoop();
    slot.ShowMoneyLabel(true);
  }
  Hold(nullptr);
}

bool BotAction::ShowStun() {
  if (!_stunFx) {
    Log::Error("Stun effect is null");
    return false;
  }
  _stunFx->SetActive(true);
  return true;
}

Routine BotAction::StunAsync() {
  co_await NextFrame();
  if (ShowStun()) _BotController->_isStunned = true;
}

void BotAction::StunComplete() {
  _BotController->_isStunned = false;
  _stunFx->SetActive(false);
}

Routine BotAction::TriggerSpikeTrap() {
  if (!ShowStun()) co_return;
  _IsMove = false;
  RestoreStealSlot();
  _Agent->SetStopped(true);
  co_await Seconds(kSpikeTrapSeconds);
  StunComplete();
  // It may have reached for something while it was pinned, and that does not travel with it.
  if (_StealSlot) RestoreStealSlot();
  _BotController->SendHome();
  // During an ad break it waits there, like all the others.
  _Agent->SetStopped(_BotController->_behaviorTree->IsPaused());
  _IsMove = true;
}

}  // namespace game
