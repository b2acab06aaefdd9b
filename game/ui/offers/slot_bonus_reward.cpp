/*
 * Fills one rung's icon and gold text, and keeps the plain amount in award for the panel that pays
 * it out.
 */
#include "game/ui/offers/slot_bonus_reward.h"

#include "game/ui/widgets.h"

namespace game {

void SlotBonusReward::SetupSlot(const Sprite& icon, int gold) {
  award = gold;
  imgIcon->sprite = icon;
  txtAward->text = ToReadableString(award);
}

void SlotBonusReward::SetMove(bool isMove) {
  if (isMove) {
    iconAnim.Play();
  } else {
    iconAnim.Pause();
  }
}

}  // namespace game
