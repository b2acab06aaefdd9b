#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/data/tables/table_rows.h"
#include "game/fwd.h"

namespace game {

/// The book's cell of one kind. It is dim, and deaf to taps, until the player has owned that kind.
class SlotCollection : public Component {
 public:
  Ref<Button> slotButton;
  Ref<Text> nameMimblet;
  Ref<Text> txtGoldBySecond;
  /// The frame, the picture, and the mark of the kind on display.
  Ref<Image> imgSlot;
  Ref<Image> imgMimblet;
  Ref<Image> frameChoose;
  /// The tints of the picture.
  Color colorUnlock, colorLock;
  Color colorNameNormal, colorNameGolden, colorNameDiamond, colorNameRainbow;
  RawMimblet rawMimblet;

  void SetInfoSlot();
  void CheckUnlockMimblet();
  Color GetNameColor(VariantType type) const;

 private:
  void OnCreate() override;
  void ClickButtonSlot();
};

}  // namespace game
