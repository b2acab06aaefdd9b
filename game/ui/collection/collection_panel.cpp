/*
 * Runs the collection screen with its tabs, its cells and the model of one chosen kind. SetInfo
 * must come first, since it wires the buttons and fills the boards with pooled cells; Open then
 * picks the normal board, displays the latest kind and refreshes the cells' unlocked state. A
 * choice goes through Display, which clears the old model and frames before it sets new ones.
 */
#include "game/ui/collection/collection_panel.h"

#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/ui/collection/render_model_manager.h"
#include "game/ui/collection/slot_collection.h"
#include "game/ui/widgets.h"
#include "game/world/game_controller.h"

namespace game {

void CollectionPanel::SetInfo() {
  OnClick(btnClose, this, &CollectionPanel::Close);
  OnClick(btnNormal, this, &CollectionPanel::ClickButtonNormal);
  OnClick(btnGolden, this, &CollectionPanel::ClickButtonGolden);
  OnClick(btnDiamond, this, &CollectionPanel::ClickButtonDiamond);
  OnClick(btnRainbow, this, &CollectionPanel::ClickButtonRainbow);
  InitSlot();
}

void CollectionPanel::InitSlot() {
  for (const RawMimblet& row : Game().rawMimbletData.rawMimblets) {
    SceneObject* content = ContentFor(row.VariantType);
    if (row.MimbletType == MimbletType::None || !content) continue;
    SlotCollection& cell = Pool().GetSlotCollection(row.MimbletType, *content);
    // SetInfoSlot takes no arguments, so the cell must hold its row beforehand.
    cell.rawMimblet = row;
    cell.SetInfoSlot();
  }
}

SceneObject* CollectionPanel::ContentFor(VariantType variant) const {
  switch (variant) {
    case VariantType::Normal: return contentNormal.Get();
    case VariantType::Golden: return contentGolden.Get();
    case VariantType::Diamond: return contentDiamond.Get();
    case VariantType::Rainbow: return contentRainbow.Get();
    default: return nullptr;
  }
}

void CollectionPanel::Open() {
  Show();
  ChangeBoard(boardNormal);
  Display(static_cast<MimbletType>(Profile().latestMimblet));
  RefreshSlotCollection();
}

void CollectionPanel::Close() {
  PlayClick();
  Hide();
  ClearModel();
}

void CollectionPanel::ClickTab(Ref<SceneObject> board) {
  // A click on the open tab does nothing and makes no sound.
  if (board->IsActive()) return;
  PlayClick();
  ChangeBoard(board);
}

void CollectionPanel::ChangeBoard(Ref<SceneObject> board) {
  const std::pair<Ref<SceneObject>, Ref<SceneObject>> tabs[] = {{boardNormal, btnNormalActive},
                                                                {boardGolden, btnGoldenActive},
                                                                {boardDiamond, btnDiamondActive},
                                                                {boardRainbow, btnRainbowActive}};
  for (const auto& [each, chosenLook] : tabs) {
    each->SetActive(each == board);
    chosenLook->SetActive(each == board);
  }
}

void CollectionPanel::Toggle(MimbletType type) {
  // Choosing the same kind twice asks for None, for which InitSlot makes no cell, so Display
  // clears and stops there.
  Display(type == mimbletTypeChoosed ? MimbletType::None : type);
}

void CollectionPanel::Display(MimbletType type) {
  ClearModel();
  SetUnActiveAllFrameChoose();
  const SlotCollection* cell = Pool().slotCollectionPool.Find(type);
  if (!cell) return;
  // This has to follow ClearModel, which resets the choice to None. A kind without a cell leaves
  // the display empty.
  mimbletTypeChoosed = type;
  SetShown(cell->frameChoose, true);
  Root()._renderModelManager->InitModel(type);
}

// The frames on the cells are left alone, so after Close a mark remains until Open calls Display.
void CollectionPanel::ClearModel() {
  Root()._renderModelManager->RemoveModel();
  mimbletTypeChoosed = MimbletType::None;
}

void CollectionPanel::RefreshSlotCollection() {
  for (SlotCollection* cell : Pool().slotCollectionPool.All()) cell->CheckUnlockMimblet();
}

void CollectionPanel::SetUnActiveAllFrameChoose() {
  for (const SlotCollection* cell : Pool().slotCollectionPool.All()) SetShown(cell->frameChoose, false);
}

}  // namespace game
