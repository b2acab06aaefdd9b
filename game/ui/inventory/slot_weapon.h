#pragma once

#include "engine/scene/component.h"
#include "game/data/tables/table_rows.h"
#include "game/fwd.h"

namespace game {

/// The inventory's cell of one weapon. A tap takes it in hand, or puts it away.
class SlotWeapon : public Component {
 public:
  Ref<Button> slotButton;
  Ref<Image> frameSlot;
  Ref<Image> imgWeapon;
  Ref<Text> txtQuantity;
  Ref<SceneObject> imgFrameChoose;
  Ref<SceneObject> dotRed;
  RawWeapon rawWeapon;
  /// A trap has been picked up since the cell was last tapped.
  bool hasNewWeapon = false;

  void SetInfoSlot();
  void CheckDotRed(WeaponType type);

 private:
  void OnCreate() override;
  void ChangeTextQuantity(WeaponType type);
  void ClickButtonSlot();
};

}  // namespace game
