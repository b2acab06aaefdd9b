/*
 * Fills one cell of the book from its rawMimblet row and answers taps on it. The row must be in
 * place before SetInfoSlot runs, since the name, frame, picture and tint are all read from it. Of
 * what is drawn, only the tint depends on the player's collection, so CheckUnlockMimblet can be
 * called alone to renew it.
 */
#include "game/ui/collection/slot_collection.h"

#include "game/shortcuts.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"

namespace game {

void SlotCollection::OnCreate() { OnClick(slotButton, this, &SlotCollection::ClickButtonSlot); }

void SlotCollection::SetInfoSlot() {
  CheckUnlockMimblet();
  nameMimblet->text = rawMimblet.Name;
  nameMimblet->color = GetNameColor(rawMimblet.VariantType);
  // The book borrows the first four rarity frames for the four variants.
  imgSlot->sprite = Sprites().raritySlotInventory.at(static_cast<RarityType>(rawMimblet.VariantType));
  imgMimblet->sprite = Sprites().mimblets.at(rawMimblet.MimbletType);
  txtGoldBySecond->text = ToReadableString(rawMimblet.Money) + "/s";
}

void SlotCollection::CheckUnlockMimblet() {
  imgMimblet->color = Profile().HasCollected(rawMimblet.MimbletType) ? colorUnlock : colorLock;
}

Color SlotCollection::GetNameColor(VariantType type) const {
  switch (type) {
    case VariantType::Golden: return colorNameGolden;
    case VariantType::Diamond: return colorNameDiamond;
    case VariantType::Rainbow: return colorNameRainbow;
    // A variant without a case above takes the normal colour.
    default: return colorNameNormal;
  }
}

void SlotCollection::ClickButtonSlot() {
  CollectionPanel& book = *Ui().collectionPanel;
  // A locked cell returns before the click sound, so the tap gets no response.
  if (!book.IsVisible() || !Profile().HasCollected(rawMimblet.MimbletType)) return;
  PlayClick();
  book.Toggle(rawMimblet.MimbletType);
}

}  // namespace game
