/*
 * Fills one requirement cell from its row and decides whether it is met. The check object is both
 * the tick mark and the stored result: IsMet only reads whether it is active, so a Check method
 * has to run first.
 */
#include "game/ui/upgrade/slot_upgrade.h"

#include "game/data/game_manager.h"
#include "game/ui/widgets.h"

namespace game {

void SlotUpgrade::SetSlotMimblet() {
  icon->sprite = Sprites().mimblets.at(rawUpgrade.MimbletType);
  txt->text = CountText(rawUpgrade.RequireMimbletQty);
  txtNameSlot->text = "Monster";
}

void SlotUpgrade::SetSlotGold() { txt->text = ToReadableString(rawUpgrade.RequireCash); }

void SlotUpgrade::CheckCoditionGold() { check->SetActive(Profile().Gold >= rawUpgrade.RequireCash); }

void SlotUpgrade::CheckConditionMimblet() {
  // Every entry of the kind counts, so three of a kind meet a need of 3.
  const auto housed =
      std::ranges::count(Profile().mimbletInventory, static_cast<int>(rawUpgrade.MimbletType));
  check->SetActive(housed >= rawUpgrade.RequireMimbletQty);
}

bool SlotUpgrade::IsMet() const { return check->IsActive(); }

}  // namespace game
