/*
 * Carries out the player's dealings with mimblets and the harm done to the player. Buying, selling
 * and stealing take two steps: a setter stores the candidate, and the button's method checks it
 * again before it acts. A theft lasts until the mimblet is placed in a slot or put back by a blow
 * or a stun, and both ends go through `LetGo`. The hit and stun flags block walking in the
 * controller, and `ShowOn` passes pose and flags to an animator.
 */
#include "game/characters/player/third_person_action.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/character_mover.h"
#include "game/characters/companions/vehicle_controller.h"
#include "game/characters/player/third_person_controller.h"
#include "game/characters/shove.h"
#include "game/data/audio_manager.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/notices/toasts.h"
#include "game/ui/ui_main_manager.h"
#include "game/world/boosters/booster_manager.h"
#include "game/world/effects/guide_arrows.h"
#include "game/world/game_controller.h"
#include "game/world/houses/floor_manager.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/mimblets/mimblet_monster.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "game/world/mimblets/spawn_mimblet_ratting.h"

namespace game {

void pThirdPersonAction::OnValidate() { _pThirdPersonController = Object().Find<pThirdPersonController>(); }

SexType pThirdPersonAction::Sex() const { return _pThirdPersonController->_playerSexType; }

bool pThirdPersonAction::IsMonsterValid(Ref<MimbletMonster> monster, std::string_view label) {
  if (!monster) Log::Error("{} MimbletMonster is null", label);
  return static_cast<bool>(monster);
}

bool pThirdPersonAction::TrySetMonster(Ref<MimbletMonster>& target, Ref<MimbletMonster> monster,
                                       std::string_view label) {
  // A null leaves the former candidate in place.
  if (!IsMonsterValid(monster, label)) return false;
  target = monster;
  return true;
}

int pThirdPersonAction::PriceOfCandidate() const {
  return _buyMimbletMonster->isFree ? 0 : _buyMimbletMonster->rawMimblet.BuyCost;
}

bool pThirdPersonAction::CheckCanBuyMimblet() const {
  // Exact gold is enough: 100 buys at a price of 100, and a free mimblet passes with 0.
  if (Profile().Gold >= PriceOfCandidate()) return true;
  Ui().notEnoughMoneyPanel->SetInfo();
  return false;
}

void pThirdPersonAction::OnBuyMimbletMonster() {
  if (!_buyMimbletMonster || !_buyMimbletMonster->IsForSale()) return Log::Error("MimbletMonster is null");
  if (!CheckCanBuyMimblet()) return;
  // The slot is found before any gold is taken, so a full house costs nothing.
  Slot* slot = PlayerHouse().FindFreeSlot();
  if (!slot) return Ui().noEmptySlotPanel->SetInfo();

  MimbletMonster& mimblet = *_buyMimbletMonster;
  // The price is read through `_buyMimbletMonster`, so this has to come before the candidate is
  // cleared.
  Profile().ChangeGold(-PriceOfCandidate());
  Root()._spawnMimbletRatting->CheckBuyMimbletRatting(mimblet);
  Log::Info("<color=cyan>Floor: {}, Slot ID: {}</color>",
            slot->Object().FindInParents<FloorManager>()->floorType, slot->_slotID);
  mimblet.OnBuy(slot->_mimbletPos->Position(), TargetMoveType::Slot, *slot, true);
  Root()._mimbletSpawnManager->RemoveMimblet(mimblet);
  ClearBuyMimbletMonster();
  Hud().SetActiveBuyMimbletButton(false);
  PlaySound(SoundType::buttonClick);
}

void pThirdPersonAction::SetSlotButton(Ref<SlotButton> slotButton) {
  if (!slotButton) return Log::Error("SlotButton is null");
  _slotButton = slotButton;
}

void pThirdPersonAction::OnSellMimbletMonster() {
  if (!_slotButton) return Log::Error("SlotButton is null");
  Hud().sellMimbletBtn->SetActive(false);
  // Empties `_slotButton` as it reads it, so a second press does not sell again.
  Slot& slot = *std::exchange(_slotButton, nullptr)->slot;
  // A bot may have taken it while the player stood here.
  if (!slot.IsOccupied()) return;

  // A reference into the mimblet, not a copy; price and type are both read before `Sell`.
  const RawMimblet& row = slot._mimbletMonster->rawMimblet;
  Profile().ChangeGold(row.SellPrice);
  slot.Cancel();
  slot.ShowMoneyLabel(false);
  Profile().RemoveMimbletInventoryAtIndex(static_cast<int>(row.MimbletType));
  slot.Sell();
  PlaySound(SoundType::buttonClick);
}

void pThirdPersonAction::SetStealMimbletMonster(Ref<MimbletMonster> monster) {
  // Remembers the slot of this moment, which `OnStealMimbletMonster` checks again when the button
  // is pressed.
  if (TrySetMonster(_stealMimbletMonster, monster, "Steal")) _stealSlot = monster->slot;
}

void pThirdPersonAction::ClearStealMimbletMonster() {
  if (_stealMimbletMonster) _stealMimbletMonster->Highlight(false);
  _stealMimbletMonster = nullptr;
  _stealSlot = nullptr;
}

// The offer and the loot share one field, and the arrow's active state tells them apart. Switching
// the arrow therefore starts or ends a theft as far as this class can see.
bool pThirdPersonAction::IsCarrying() const {
  return _stealMimbletMonster && _pThirdPersonController->_scrollingArrow->Object().IsActive();
}

void pThirdPersonAction::OnStealMimbletMonster() {
  if (!_stealMimbletMonster) return Log::Error("StealMimbletMonster is null");
  if (!_stealMimbletMonster->slot) return Log::Error("StealMimbletMonster slot is null");
  // Since the offer it may have been carried off, or sold and bought anew.
  if (!_stealSlot || !_stealSlot->IsOccupied() || _stealSlot->_mimbletMonster != _stealMimbletMonster) {
    return Hud().stealMimbletBtn->SetActive(false);
  }
  ScrollingArrow& arrow = *_pThirdPersonController->_scrollingArrow;
  // From here on `IsCarrying` is true, and the controller walks at the carrying speed.
  arrow.Object().SetActive(true);
  arrow.SetTarget(PlayerHouse().GetCollectionTransform());
  _stealMimbletMonster->ShowLabel(false);
  _stealMimbletMonster->BeCarried(Object(), *_mimbletPoint);
}

void pThirdPersonAction::OnPlaceStealMimblet(Slot& slot) {
  if (!IsCarrying()) return Log::Info("<color=red>StealMimbletMonster is null</color>");
  MimbletMonster& mimblet = *_stealMimbletMonster;
  // The old slot is reached through the mimblet, so it is vacated before the new one seats it.
  mimblet.slot->Vacate();
  slot.Seat(mimblet);
  slot.ShowMoneyLabel(true);
  mimblet.ShowLabel(true);
  mimblet.JoinPlayersHouse();
  LetGo();
}

void pThirdPersonAction::RestoreMimbeletMonster() {
  if (!IsCarrying()) return;
  Log::Info("<color=yellow>StealMimbletMonster is not null</color>");
  // While it is carried, the mimblet still points to the slot it was taken from.
  _stealMimbletMonster->slot->Seat(*_stealMimbletMonster);
  LetGo();
}

void pThirdPersonAction::LetGo() {
  ClearStealMimbletMonster();
  SetPlayerAnimationType(PlayerAnimType::Normal);
  _pThirdPersonController->_scrollingArrow->Object().SetActive(false);
}

void pThirdPersonAction::SetAttack() {
  // The flags of both rigs are checked, so a change of rig in mid-swing does not allow a second
  // swing.
  if (_IsAttack || _IsAttack2) return;
  SetAttack(true);
  PlaySound(SoundType::attack);
}

void pThirdPersonAction::SetHit(bool isHit) {
  // Stamps the change from hit to not hit; a repeated false leaves the time as it was.
  if (_IsHit && !isHit) _recoveredAt = Time::Now();
  _IsHit = isHit;
  // The rig must see the end of one hit before the next begins, or its clip would never end that one.
  SetAnimation();
}

void pThirdPersonAction::OnHit() { Log::Info("OnHit called"); }

void pThirdPersonAction::NoteBlow() { _recoveredAt = Time::Now(); }

double pThirdPersonAction::SecondsSinceHit() const { return _IsHit ? 0 : Time::Now() - _recoveredAt; }

// A call that says true has spent a shield, so it is asked once for a blow.
bool pThirdPersonAction::CheckHasShield() {
  if (Profile().boosterProfile.shield <= 0) return false;
  Root()._boosterManager->UseShield();
  return true;
}

Routine pThirdPersonAction::KnockBack(Vec3 attackerPosition, float horizontalForce, float upwardForce,
                                      float duration) {
  PlaySound(SoundType::getHit);
  if (CheckHasShield()) co_return;
  // Stops `MoveOnFoot`, so the loop below has to apply gravity itself. The flag is still set when
  // the flight ends, and is cleared through `SetHit(false)`.
  _IsHit = true;
  RestoreMimbeletMonster();
  co_await NextFrame();

  Vec3 velocity =
      Shove::Direction(attackerPosition, Object().Position()) * horizontalForce + kUp * upwardForce;
  // Getting on a vehicle ends the flight early. Gravity is added before the step: 6 upward under
  // -15 at 0.02 seconds moves at 5.7 in the first.
  for (float elapsed = 0; elapsed < duration && !Root()._vehicleController; elapsed += Time::Delta()) {
    velocity.y += _pThirdPersonController->_PlayerConfig.Gravity * Time::Delta();
    _pThirdPersonController->_controller->Move(velocity * Time::Delta());
    co_await NextFrame();
  }
}

void pThirdPersonAction::SetStunned(bool isStunned) {
  _IsStunned = isStunned;
  _stunFx->SetActive(isStunned);
  if (!isStunned) return;
  _IsMove = false;
  RestoreMimbeletMonster();
}

Routine pThirdPersonAction::SetStun(float duration) {
  if (CheckHasShield()) co_return;
  SetStunned(true);
  co_await Seconds(duration);
  SetStunned(false);
}

Routine pThirdPersonAction::SetSpikeTrap() {
  if (CheckHasShield()) co_return;
  SetStunned(true);
  co_await Seconds(kSpikeTrapSecondsBeforeTrip);
  // Stunning has already put a carried mimblet back, so the body goes home without it. The stun
  // lasts 1 + 2 = 3 seconds in all.
  Root().SendBodyHome();
  co_await Seconds(kSpikeTrapSecondsAfterTrip);
  SetStunned(false);
}

void pThirdPersonAction::SetAnimator(Ref<Animator> animator) {
  if (!animator) return Log::Error("Animator is null");
  _Animator = animator;
}

void pThirdPersonAction::SetAnimation() {
  if (_Animator && _Animator->Object().IsActiveInHierarchy()) ShowOn(*_Animator);
}

void pThirdPersonAction::ShowOn(Animator& animator) const {
  // Whatever was chosen last, a driver stays seated and a thief keeps hold of the loot.
  const Ref<VehicleController> vehicle = Root()._vehicleController;
  PlayerAnimType forced = vehicle ? RidingPose(vehicle->_vehicleType) : PlayerAnimType::Normal;
  // Riding outranks carrying: in a candy car the driving pose stays, while on a vehicle with no
  // pose of its own the holding pose applies.
  if (forced == PlayerAnimType::Normal && IsCarrying()) forced = PlayerAnimType::MimbletHold;
  const int forcedId = static_cast<int>(forced);
  // An id of 0 forces nothing, and the ids chosen last go through.
  Push(animator, forcedId != 0 ? forcedId : _IdleId, forcedId != 0 ? forcedId : _MoveId, _IsMove);
}

}  // namespace game
