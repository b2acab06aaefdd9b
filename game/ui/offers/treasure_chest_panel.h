#pragma once

#include "framework/ui/base_ui.h"
#include "game/data/tables/table_rows.h"
#include "game/fwd.h"

namespace game {

/// Offers the gold of an opened chest: once as it is, or twice over for a video.
class TreasureChestPanel : public BaseUI {
 public:
  Ref<Text> textGold;
  Ref<Button> claimX1;
  Ref<Button> claimX2;
  RawTreasure chest;

  void SetInfo();
  void SetupGold();
  void Open() { Show(); }
  /// Also starts the wait for the next chest.
  void Close();

 private:
  void ClickClaimX1() { Claim(1); }
  void ClickClaimX2();
  void Claim(int factor);
};

}  // namespace game
