/*
 * Pays out an opened chest, at once as it is or doubled after a video. The chest row must be set
 * before SetupGold, and both claims end in Close, which also asks for the next chest.
 */
#include "game/ui/offers/treasure_chest_panel.h"

#include "engine/core/saturate.h"
#include "game/shortcuts.h"
#include "game/ui/widgets.h"
#include "game/world/game_controller.h"
#include "game/world/pickups/treasure_chests.h"

namespace game {

void TreasureChestPanel::SetInfo() {
  OnClick(claimX1, this, &TreasureChestPanel::ClickClaimX1);
  OnClick(claimX2, this, &TreasureChestPanel::ClickClaimX2);
}

void TreasureChestPanel::SetupGold() { textGold->text = std::to_string(chest.Gold); }

void TreasureChestPanel::ClickClaimX2() {
  if (!IsVisible()) return;
  const auto claimDouble = [this] {
    // Claim checks visibility again, since the panel may have closed while the video ran.
    Claim(2);
    PostponeAdBreak();
  };
  WatchVideo("watch_ads_treasureChest", {this, claimDouble});
}

void TreasureChestPanel::Claim(int factor) {
  // Its buttons can still be tapped while it closes.
  if (!IsVisible()) return;
  Profile().ChangeGold(SaturatingMultiply(chest.Gold, factor));
  Close();
}

void TreasureChestPanel::Close() {
  Hide();
  Root()._miniEventManager->SpawnChest();
}

}  // namespace game
