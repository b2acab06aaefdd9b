#pragma once

#include "framework/ui/base_ui.h"
#include "game/fwd.h"

namespace game {

/// A panel beside which the camera shows the player from the front.
class ShopViewPanel : public BaseUI {
 protected:
  void OnInAnimationStart() override;
  void OnOutAnimationStart() override;
};

}  // namespace game
