#pragma once

#include "engine/core/color.h"
#include "game/data/game_events.h"
#include "game/data/tables/table_rows.h"
#include "game/ui/shop_view_panel.h"

namespace game {

/// Where the player chooses a weapon, mounts a vehicle and picks the pets that follow.
class InventoryPanel : public ShopViewPanel {
 public:
  Ref<Button> btnClose;
  Ref<Button> btnWeapon, btnVehicle, btnPet;
  Ref<Image> imgBtnWeapon, imgBtnVehicle, imgBtnPet;
  Ref<SceneObject> boardWeapon, boardVehicle, boardPet;
  /// The parents of the boards' cells.
  Ref<SceneObject> contentWeapon, contentVehicle, contentPet;
  /// The tints of the chosen tab and of the others.
  Color colorActive;
  Color colorDeactive;
  /// `None` while the weapon is put away.
  WeaponType weaponTypeChoose = WeaponType::None;

  void SetInfo();
  void Open();
  void Close();
  void ClickButtonWeapon() { SelectTab(boardWeapon, imgBtnWeapon); }
  void ClickButtonVehicle() { SelectTab(boardVehicle, imgBtnVehicle); }
  void ClickButtonPet() { SelectTab(boardPet, imgBtnPet); }

  void RefreshWeaponChoose();
  void RefreshVehicleSlots();
  void RefreshPetSlots();
  /// Each counts one video toward the row's price, and grants it when that is paid.
  void CheckRewardVehicleComplete(const RawVehicle& row);
  void CheckRewardPetComplete(const RawPet& row);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SelectTab(Ref<SceneObject> board, Ref<Image> tab);
  void ActiveBoard(Ref<SceneObject> board);
  void SetupButtonColor(Ref<Image> tab);
  void InitWeaponSlots();
  void InitVehicleSlots();
  void InitPetSlots();
  void GetSlotWeapon(WeaponType type);
  void UpdateWeaponSlot(WeaponType type, int quantity);
  void UpdateTrapSlots();
};

}  // namespace game
