/*
 * Builds the board for the house's next upgrade from the table rows whose BaseLevel equals the
 * current level, tests the requirements, and applies the upgrade on a click. Results live in the
 * cells: CheckConditionUpgrade renews the ticks, and the percentage and the list of missing kinds
 * are read from them. A purchase changes the profile first and then rebuilds the board, so one
 * path serves the first display and each new level.
 */
#include "game/ui/upgrade/upgrade_panel.h"

#include "engine/core/saturate.h"
#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/upgrade/slot_upgrade.h"
#include "game/ui/widgets.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"

namespace game {
namespace {

constexpr int kComplete = 100;

UpgradeBaseLevelProfiles& Upgrades() { return Profile().upgradeBaseLevelProfiles; }

}  // namespace

void UpgradePanel::SetInfo() {
  OnClick(btnClose, this, &UpgradePanel::Close);
  OnClick(btnUpgrade, this, &UpgradePanel::ClickUpgrade);
  InitNewUpgradeBoard();
}

void UpgradePanel::InitNewUpgradeBoard() {
  // Cells are hidden and kept for reuse. This comes first, since an active cell counts as a
  // requirement of the present level.
  DestroySlotUpgrade();
  _next = nullptr;
  for (const RawUpgrade& row : Game().rawUpgradeData.rawUpgrades) {
    if (row.BaseLevel != Upgrades().houseLevel) continue;
    SlotUpgrade& cell = InstantiateSlotUpgrade(*upgradeNeed);
    cell.rawUpgrade = row;
    cell.SetSlotMimblet();
    // Each matching row adds a mimblet cell; the last one also supplies the price and benefits.
    _next = &row;
  }
  board->SetActive(_next);
  topLevelNotice->SetActive(!_next);
  if (txtLevel) txtLevel->text = fmt::format("Level {}", Upgrades().houseLevel);
  if (_next) SetUpgradeInfo(*_next);
  CheckConditionUpgrade();
}

SlotUpgrade& UpgradePanel::InstantiateSlotUpgrade(SceneObject& parent) {
  for (const Ref<SlotUpgrade>& cell : slotUpgradePool) {
    if (cell->Object().IsActive()) continue;
    cell->Object().SetActive(true);
    return *cell;
  }
  return *slotUpgradePool.emplace_back(_SlotUpgradePrefab.Instantiate({.parent = &parent}));
}

void UpgradePanel::DestroySlotUpgrade() {
  for (const Ref<SlotUpgrade>& cell : slotUpgradePool) SetShown(cell, false);
}

std::vector<SlotUpgrade*> UpgradePanel::MimbletRequirements() const {
  std::vector<SlotUpgrade*> cells;
  for (const Ref<SlotUpgrade>& cell : slotUpgradePool) {
    if (cell->Object().IsActive()) cells.push_back(cell.Get());
  }
  return cells;
}

void UpgradePanel::SetUpgradeInfo(const RawUpgrade& row) {
  slotGoldNeed->rawUpgrade = row;
  slotGoldNeed->SetSlotGold();
  slotProfit->SetActive(row.Benefit > 0);
  slotLockTime->SetActive(row.LockTime > 0);
  slotLuck->SetActive(row.Luck > 0);
  slotOfflineEarn->SetActive(row.OfflineEarn > 0);
  txtProfit->text = fmt::format("+{}%", SaturatingCast(row.Benefit));
  txtLockTime->text = fmt::format("+{}秒", row.LockTime);
  txtLuck->text = fmt::format("+{}", row.Luck);
  txtOfflineEarn->text = fmt::format("+{}分", row.OfflineEarn);
}

void UpgradePanel::CheckConditionUpgrade() {
  slotGoldNeed->CheckCoditionGold();
  for (SlotUpgrade* cell : MimbletRequirements()) cell->CheckConditionMimblet();
  const int percent = CaculatePercentUpgrade();
  // The percentage is also 100 at the top level, so _next has to be tested too.
  const bool canUpgrade = _next && percent == kComplete;
  SetButtonState(*btnUpgrade, *imgBtnUpgrade, canUpgrade,
                 canUpgrade ? ButtonSettingType::Green_two : ButtonSettingType::Gray);
  Hud().CheckRedDotUpgrade(canUpgrade);
  Hud().ChangeTextPercentUpgrade(percent);
}

int UpgradePanel::CaculatePercentUpgrade() const {
  if (!_next) return kComplete;
  std::vector<SlotUpgrade*> cells = MimbletRequirements();
  cells.push_back(slotGoldNeed.Get());
  // Integer division rounds down: two of three requirements met give 200 / 3 = 66, and 100 is
  // reached only when all are met. The gold cell is always in the list, so the divisor is at least
  // 1.
  return static_cast<int>(kComplete * std::ranges::count_if(cells, &SlotUpgrade::IsMet) / std::ssize(cells));
}

// Reads the ticks as the last CheckConditionUpgrade left them; it does not count the mimblets
// anew.
std::vector<MimbletType> UpgradePanel::GetMimbletNeedUpgrade() const {
  std::vector<MimbletType> kinds;
  for (const SlotUpgrade* cell : MimbletRequirements()) {
    if (!cell->IsMet()) kinds.push_back(cell->rawUpgrade.MimbletType);
  }
  return kinds;
}

void UpgradePanel::ClickUpgrade() {
  // _next is set here, since CheckConditionUpgrade enables the button only when there is a next
  // row.
  const RawUpgrade& bought = *_next;
  UpgradeBaseLevelProfiles& upgrades = Upgrades();
  ++upgrades.houseLevel;
  // Benefit is a percentage and profit a share: 200 adds 2.
  upgrades.profit += bought.Benefit / 100;
  upgrades.bonusLockTime += bought.LockTime;
  upgrades.luck += bought.Luck;
  upgrades.offlineEarn += bought.OfflineEarn;
  Root()._mimbletSpawnManager->InitMimbletWeightedRandomizer();
  Profile().ChangeGold(-bought.RequireCash);

  // Runs after level and gold have changed, so that the new board shows the next row and tests it
  // against the gold that is left.
  InitNewUpgradeBoard();
  PlayerHouse().ChangeTextTimeLock();
  PlayerHouse().ChangeTextCollectionRate(true);
  Root()._spawnMimbletForUpgrade->SpawnNewMimbletForLevelUpgrade();
}

}  // namespace game
