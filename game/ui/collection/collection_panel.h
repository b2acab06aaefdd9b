#pragma once

#include "framework/ui/base_ui.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {

/// The book of all kinds, on one board for each variant, with a model of the chosen kind beside it.
class CollectionPanel : public BaseUI {
 public:
  Ref<Button> btnClose;
  Ref<Button> btnNormal, btnGolden, btnDiamond, btnRainbow;
  /// How each tab looks while it is the chosen one.
  Ref<SceneObject> btnNormalActive, btnGoldenActive, btnDiamondActive, btnRainbowActive;
  Ref<SceneObject> boardNormal, boardGolden, boardDiamond, boardRainbow;
  /// The parents of the boards' cells.
  Ref<SceneObject> contentNormal, contentGolden, contentDiamond, contentRainbow;

  void SetInfo();
  void Open();
  void Close();
  /// Puts a kind on display, or takes it off when it is there already.
  void Toggle(MimbletType type);
  MimbletType Displayed() const { return mimbletTypeChoosed; }

 private:
  void InitSlot();
  SceneObject* ContentFor(VariantType variant) const;
  void ClickButtonNormal() { ClickTab(boardNormal); }
  void ClickButtonGolden() { ClickTab(boardGolden); }
  void ClickButtonDiamond() { ClickTab(boardDiamond); }
  void ClickButtonRainbow() { ClickTab(boardRainbow); }
  void ClickTab(Ref<SceneObject> board);
  void ChangeBoard(Ref<SceneObject> board);

  void Display(MimbletType type);
  void ClearModel();
  void RefreshSlotCollection();
  void SetUnActiveAllFrameChoose();

  MimbletType mimbletTypeChoosed = MimbletType::None;
};

}  // namespace game
