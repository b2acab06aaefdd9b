/*
 * Turns the player's steps on and off a pad into offers on the HUD. Entering sorts the case by
 * what the slot holds and whose house it is in; leaving takes back what entering offered. The pad
 * or mimblet concerned is handed to the player's action object, which keeps it until it is cleared
 * here or there.
 */
#include "game/world/houses/slot_triggers.h"

#include "game/characters/player/third_person_action.h"
#include "game/characters/player/third_person_controller.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot.h"
#include "game/world/mimblets/mimblet_monster.h"

namespace game {

void SlotButton::OnValidate() { slot = Object().FindInParents<Slot>(); }

bool SlotButton::IsAtHome() const { return slot->_house->houseID == Player()._houseId; }

void SlotButton::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  if (!slot || !slot->_mimbletMonster) {
    Log::Info("Slot or Mimblet Monster is null.");
    // An empty `_mimbletMonster` is not enough: a slot that is `Full` without one is reserved for
    // a purchase on its way, so nothing may be placed in it.
    if (slot && IsAtHome() && slot->_state == SlotState::Empty) PlayerAction().OnPlaceStealMimblet(*slot);
  } else if (!IsAtHome()) {
    OfferTheft();
  } else if (slot->IsOccupied()) {
    // A mimblet that is being carried off is still linked, but its slot is in the `Steal` state
    // and so does not get here.
    Collect();
  }
}

void SlotButton::OnTriggerExit(Collider& other) {
  if (!IsPlayer(other) || !slot) return;
  if (IsAtHome()) {
    WithdrawSale();
  } else {
    WithdrawTheft();
  }
}

void SlotButton::Collect() {
  slot->_mimbletMonster->Highlight(true);
  // Takes the gold and empties the slot in one step: with 250 piled up, the profile gains 250 and
  // `money` is 0.
  Profile().ChangeGold(std::exchange(slot->money, 0));
  PlayerAction().SetSlotButton(this);
  Hud().SetupSellButton(slot->_mimbletMonster->rawMimblet.SellPrice);
}

void SlotButton::WithdrawSale() {
  // The button and the pad are withdrawn before the null check, because the mimblet may have gone
  // while the player stood here.
  Hud().sellMimbletBtn->SetActive(false);
  PlayerAction().ClearSlotButton();
  if (!slot->_mimbletMonster) return Log::Info("Mimblet Monster is null.");
  slot->_mimbletMonster->Highlight(false);
}

void SlotButton::OfferTheft() {
  // One theft at a time: a second offer would overwrite the mimblet already chosen or carried.
  if (PlayerAction()._stealMimbletMonster) {
    return Log::Info("<color=yellow>Steal Mimblet Monster is not null.</color>");
  }
  slot->_mimbletMonster->Highlight(true);
  PlayerAction().SetStealMimbletMonster(slot->_mimbletMonster);
  Hud().stealMimbletBtn->SetActive(true);
}

void SlotButton::WithdrawTheft() {
  Log::Info("<color=yellow>Player exited enemy slot.</color>");
  pThirdPersonAction& action = PlayerAction();
  // The offer ends with the pad that made it, whatever has become of the mimblet meanwhile.
  if (action.IsCarrying() || action.StealSlot() != slot) return;
  action.ClearStealMimbletMonster();
  Hud().stealMimbletBtn->SetActive(false);
}

void CollectZone::OnValidate() { house = Object().FindInParents<House>(); }

void CollectZone::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other) && Player()._houseId == house->houseID) house->OnTriggerCollectionZone();
}

}  // namespace game
