/*
 * Fills the object pool with a name and a builder function for each of the five kinds of cell. A
 * builder takes a bare root object, applies a layout to it, adds the cell component and points the
 * component's fields at parts that the layout made. Vehicles, pets and outfits share the first
 * part of that work through one template, while weapons and the book wire everything themselves.
 * The child names used here have to match those in the layouts.
 */
#include "content/screens/big_panels.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/data/object_pool.h"
#include "game/ui/collection/slot_collection.h"
#include "game/ui/inventory/slot_weapon.h"
#include "game/ui/inventory/unlock_cells.h"

namespace content {
namespace {

/// Builds the layout, and wires what the cells of vehicles, pets and outfits have in common.
template <class Cell>
Cell& AddUnlockCell(SceneObject& root, std::string_view layout) {
  // Has to come first: the button, the image and the children looked up below come from the
  // layout.
  Layout::Apply(layout, root);
  auto& cell = root.Add<Cell>();
  // The button and the frame sit on the root itself, so the whole cell takes the tap.
  cell.slotButton = root.Get<Button>();
  cell.frameSlot = root.Get<Image>();
  cell.txtAds = root.Child("Videos").Get<Text>();
  cell.iconLock = root.Child("Lock");
  cell.imgFrameChoose = root.Child("Chosen");
  return cell;
}

void BuildVehicleCell(SceneObject& root) {
  auto& cell = AddUnlockCell<SlotVehicle>(root, "cells/vehicle");
  cell.imgVehicle = root.Child("Picture").Get<Image>();
  cell.txtBonusSpeed = root.Child("Speed").Get<Text>();
  cell.txtBonusGold = root.Child("Gold").Get<Text>();
}

void BuildPetCell(SceneObject& root) {
  auto& cell = AddUnlockCell<SlotPet>(root, "cells/pet");
  cell.imgPet = root.Child("Picture").Get<Image>();
  cell.txtBonusGold = root.Child("Gold").Get<Text>();
}

void BuildOutfitCell(SceneObject& root) {
  auto& cell = AddUnlockCell<SlotOutfit>(root, "cells/outfit");
  cell.imgSkin = root.Child("Picture").Get<Image>();
  cell.txtCup = root.Child("Cups").Get<Text>();
}

void BuildWeaponCell(SceneObject& root) {
  Layout::Apply("cells/weapon", root);
  auto& cell = root.Add<SlotWeapon>();
  cell.slotButton = root.Get<Button>();
  cell.frameSlot = root.Get<Image>();
  cell.imgWeapon = root.Child("Picture").Get<Image>();
  cell.txtQuantity = root.Child("Quantity").Get<Text>();
  cell.imgFrameChoose = root.Child("Chosen");
  cell.dotRed = root.Child("New");
}

void BuildBookCell(SceneObject& root) {
  Layout::Apply("cells/book", root);
  auto& cell = root.Add<SlotCollection>();
  cell.slotButton = root.Get<Button>();
  cell.imgSlot = root.Get<Image>();
  cell.imgMimblet = root.Child("Picture").Get<Image>();
  // The book's cell holds the chosen frame as an `Image`, where the other cells hold the child
  // object.
  cell.frameChoose = root.Child("Chosen").Get<Image>();
  cell.nameMimblet = root.Child("Name").Get<Text>();
  cell.txtGoldBySecond = root.Child("Income").Get<Text>();
  cell.colorUnlock = kWhite;
  // The lock colour is a dark tint at 0.62 opacity, whereas the unlock colour is plain white.
  cell.colorLock = Color::Hex(0x1E1A46, 0.62f);
  cell.colorNameNormal = kWhite;
  cell.colorNameGolden = Color::Hex(0xFFDC4D);
  cell.colorNameDiamond = Color::Hex(0x9CEBFF);
  cell.colorNameRainbow = Color::Hex(0xFFA8E4);
}

}  // namespace

void AddCellTemplates(ObjectPool& pool) {
  pool._SlotWeapons = {"SlotWeapon", BuildWeaponCell};
  pool._SlotVehicles = {"SlotVehicle", BuildVehicleCell};
  pool._SlotPets = {"SlotPet", BuildPetCell};
  pool._SlotOutfits = {"SlotOutfit", BuildOutfitCell};
  pool._SlotCollection = {"SlotCollection", BuildBookCell};
}

}  // namespace content
