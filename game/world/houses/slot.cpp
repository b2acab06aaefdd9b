/*
 * Fills and empties one slot and runs its gold loop, which adds the mimblet's income to `money`
 * once a second. Seating and earning are separate: `Seat` and `Populate` start no loop, and
 * `Vacate` and `Sell` stop none. `StartLoop` needs `_mimbletMonster` to be set already, because
 * the loop reads its income from there.
 */
#include "game/world/houses/slot.h"

#include "engine/core/saturate.h"
#include "engine/navigation/nav_agent.h"
#include "engine/text/world_text.h"
#include "game/data/big_number_extension.h"
#include "game/data/object_pool.h"
#include "game/shortcuts.h"
#include "game/world/facing.h"
#include "game/world/houses/house.h"
#include "game/world/houses/slot_triggers.h"
#include "game/world/mimblets/mimblet_monster.h"

namespace game {

void Slot::OnValidate() {
  _slotButton = Object().FindInChildren<SlotButton>();
  _house = Object().FindInParents<House>();
  moneyTxt = Object().FindInChildren<WorldText>(Include::Inactive);
}

void Slot::ShowMoneyLabel(bool isShown) { moneyTxt->Object().SetActive(isShown); }

void Slot::SetInfo(MimbletMonster& mimblet) {
  _mimbletMonster = mimblet;
  mimblet.slot = this;
  ShowMoneyLabel(true);
}

void Slot::Seat(MimbletMonster& mimblet) {
  _state = SlotState::Full;
  _mimbletMonster = mimblet;
  mimblet.slot = this;
  mimblet.Object().SetParent(nullptr);
  mimblet.Object().SetPosition(_mimbletPos->Position());
  TransformExtensions::LookAtFlat(mimblet.Object(), _button.Get());
}

void Slot::Populate(MimbletType kind, SceneObject& parent) {
  MimbletMonster& mimblet = Pool().InstantiateMimbletMonster(kind, _mimbletPos->Position());
  mimblet.SetInfoInit(RowOf(kind));
  mimblet.agent->SetEnabled(false);
  Seat(mimblet);
  // `Seat` clears the parent, so the new one can only be set after it.
  mimblet.Object().SetParent(&parent);
  ShowMoneyLabel(true);
}

void Slot::Vacate() {
  _mimbletMonster = nullptr;
  _state = SlotState::Empty;
}

void Slot::Sell() {
  // Comes before `Vacate`, which drops the slot's reference to the mimblet.
  _mimbletMonster->ReturnToPool();
  Vacate();
}

void Slot::StartLoop() {
  // Besides preventing a second loop, this keeps the uncollected gold, which the next line would
  // wipe.
  if (IsEarning()) return Log::Warning("Loop is already running.");
  money = 0;
  EarnGold(_cts.Renew());
}

Routine Slot::EarnGold(CancellationToken token) {
  // Read once, so the loop goes on with this figure even after `_mimbletMonster` has been cleared
  // or replaced.
  const auto income = static_cast<float>(_mimbletMonster->GetMoneyPerSecond());
  while (true) {
    co_await Seconds(1, token);
    // Paused seconds pay nothing and are not made up for later. Otherwise an income of 10 at a
    // gold rate of 1.5 adds 15 per tick.
    if (_isPaused) continue;
    // The rate is read at every tick, so a new pet pays off at once.
    money = SaturatingAdd(money, SaturatingCast(Profile().GetRateGold() * income));
    moneyTxt->text =
        fmt::format("Collect\n <color=green>${}</color>", BigNumberExtension::ToReadableString(money));
  }
}

void Slot::Cancel() {
  money = 0;
  if (!IsEarning()) return;
  _cts.Cancel();
  Log::Info("Loop cancelled");
}

void Slot::Pause() {
  _isPaused = true;
  Log::Info("Paused");
}

void Slot::Resume() {
  _isPaused = false;
  Log::Info("Resumed");
}

}  // namespace game
