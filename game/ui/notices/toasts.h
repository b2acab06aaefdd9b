#pragma once

#include "engine/async/routine.h"
#include "framework/ui/base_ui.h"
#include "game/fwd.h"

namespace game {

/// A short notice that goes away by itself. Showing it again meanwhile does not keep it longer.
class Toast : public BaseUI {
 public:
  void SetInfo() {
    SetHide();
    Show();
  }

 private:
  static constexpr float kSeconds = 2;

  Routine SetHide() {
    if (IsVisible()) co_return;
    co_await Seconds(kSeconds);
    Hide();
  }
};

class NotEnoughMoneyPanel : public Toast {};
class NoEmptySlotPanel : public Toast {};

}  // namespace game
