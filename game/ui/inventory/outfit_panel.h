#pragma once

#include "game/data/tables/table_rows.h"
#include "game/ui/shop_view_panel.h"

namespace game {

/// The outfit shop.
class OutfitPanel : public ShopViewPanel {
 public:
  Ref<Button> btnClose;
  /// The parent of the cells.
  Ref<SceneObject> contentOutfit;

  void SetInfo();
  void Open();
  void Close();
  void RefreshOutfitSlots();
  /// Counts one video toward the outfit, and grants it when its price is paid.
  void CheckRewardOutfitComplete(const RawOutfit& row);

 private:
  void InitOutfitSlots();
};

}  // namespace game
