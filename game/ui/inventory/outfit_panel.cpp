/*
 * Builds the shop's cells from the outfit table and grants an outfit once its price in videos is
 * paid. Cells come from the pool by CharacterType, and each is given its row before SetInfoSlot.
 * Open and Close also switch the info panel's outfit button, so that it is off while the shop is
 * open.
 */
#include "game/ui/inventory/outfit_panel.h"

#include "game/data/object_pool.h"
#include "game/data/unlockables.h"
#include "game/shortcuts.h"
#include "game/ui/hud/info_panel.h"
#include "game/ui/inventory/unlock_cells.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"
#include "game/world/game_controller.h"

namespace game {

void OutfitPanel::SetInfo() {
  OnClick(btnClose, this, &OutfitPanel::Close);
  InitOutfitSlots();
}

void OutfitPanel::InitOutfitSlots() {
  for (const RawOutfit& row : Game().rawOutfitData.rawOutfits) {
    SlotOutfit& cell = Pool().GetSlotOutfit(row.CharacterType, *contentOutfit);
    cell.rawOutfit = row;
    cell.SetInfoSlot();
  }
  RefreshOutfitSlots();
}

void OutfitPanel::Open() {
  Show();
  Ui().infoPanel->ActiveButtonOutfit(false);
}

void OutfitPanel::Close() {
  PlayClick();
  Ui().infoPanel->ActiveButtonOutfit(true);
  Hide();
}

void OutfitPanel::RefreshOutfitSlots() {
  for (SlotOutfit* cell : Pool().slotOutfitPool.All()) cell->Refresh();
}

void OutfitPanel::CheckRewardOutfitComplete(const RawOutfit& row) {
  // A video that does not complete the price grants nothing, yet the cells are still refreshed.
  if (PayVideoToward(row.CharacterType, row.Price)) Root().GetSkin(row.CharacterType);
  RefreshOutfitSlots();
  PostponeAdBreak();
}

}  // namespace game
