#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/ui/base_ui.h"
#include "game/data/tables/table_rows.h"
#include "game/fwd.h"

namespace game {

class SlotUpgrade;

/// Raises the level of the player's house. The gold is spent; the mimblets only have to be there.
class UpgradePanel : public BaseUI {
 public:
  Ref<Button> btnClose;
  Ref<SceneObject> board;
  /// Takes the board's place when there is no higher level.
  Ref<SceneObject> topLevelNotice;
  /// Optional: names the level of the house.
  Ref<Text> txtLevel;
  Ref<Button> btnUpgrade;
  Ref<Image> imgBtnUpgrade;
  TemplateOf<SlotUpgrade> _SlotUpgradePrefab;
  /// The parent of the mimblet requirements.
  Ref<SceneObject> upgradeNeed;
  Ref<SlotUpgrade> slotGoldNeed;
  /// The lines that say what the upgrade brings.
  Ref<SceneObject> slotProfit, slotLockTime, slotLuck, slotOfflineEarn;
  Ref<Text> txtProfit, txtLockTime, txtLuck, txtOfflineEarn;

  void SetInfo();
  void Open() { Show(); }
  void Close() { Hide(); }
  /// Tests every requirement anew, and tells the HUD.
  void CheckConditionUpgrade();
  /// The kinds of which the house holds too few.
  std::vector<MimbletType> GetMimbletNeedUpgrade() const;

 private:
  void InitNewUpgradeBoard();
  SlotUpgrade& InstantiateSlotUpgrade(SceneObject& parent);
  void DestroySlotUpgrade();
  std::vector<SlotUpgrade*> MimbletRequirements() const;
  void SetUpgradeInfo(const RawUpgrade& row);
  int CaculatePercentUpgrade() const;
  void ClickUpgrade();

  std::vector<Ref<SlotUpgrade>> slotUpgradePool;
  /// The row that gives the next upgrade's price and benefits. Null at the top level.
  const RawUpgrade* _next = nullptr;
};

}  // namespace game
