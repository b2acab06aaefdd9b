#pragma once

#include "engine/async/routine.h"
#include "game/data/enums.h"
#include "game/data/mimblet_type.h"
#include "game/fwd.h"

namespace game {

/// The place of one mimblet. In the player's house it piles up that mimblet's gold.
class Slot : public Component {
 public:
  /// What a mimblet in the slot faces.
  Ref<SceneObject> _button;
  Ref<SceneObject> _mimbletPos;
  Ref<SlotButton> _slotButton;
  Ref<House> _house;
  Ref<WorldText> moneyTxt;

  int _slotID = 0;
  /// `Full` from the moment of a purchase, when `_mimbletMonster` is still on its way and not yet set.
  SlotState _state = SlotState::Empty;
  /// Stays set while the mimblet is being carried off.
  Ref<MimbletMonster> _mimbletMonster;
  /// Gold that has not been collected.
  int money = 0;

  /// Whether a mimblet stands here now.
  bool IsOccupied() const { return _state == SlotState::Full && _mimbletMonster; }
  bool IsEarning() const { return _cts.IsArmed(); }
  void SetState(SlotState state) { _state = state; }
  void ShowMoneyLabel(bool isShown);

  /// Links the slot and the mimblet, and shows the gold label.
  void SetInfo(MimbletMonster& mimblet);
  /// Takes a mimblet out of whatever hands it is in, and stands it here.
  void Seat(MimbletMonster& mimblet);
  /// Fills the slot with a new mimblet of that kind.
  void Populate(MimbletType kind, SceneObject& parent);
  /// Forgets the mimblet, which is now somewhere else.
  void Vacate();
  /// Sends the mimblet back to its pool. Nobody is paid.
  void Sell();

  void StartLoop();
  /// Stops the gold loop. What has not been collected is lost.
  void Cancel();
  void Pause();
  void Resume();

 private:
  void OnValidate() override;
  Routine EarnGold(CancellationToken token);

  bool _isPaused = false;
  CancellationSource _cts;
};

}  // namespace game
