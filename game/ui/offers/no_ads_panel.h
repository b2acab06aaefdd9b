#pragma once

#include <string>

#include "engine/async/routine.h"
#include "framework/ui/base_ui.h"
#include "game/fwd.h"

namespace game {

/// Sells the removal of advertisements, and hands it over whenever the store delivers it.
class NoAdsPanel : public BaseUI {
 public:
  std::string packageId = "com.zu.mimbletraid.remove_ads2";
  Ref<Text> bonusGoldTxt;
  Ref<Text> dolarTxt;

  // The scene binds these to the two buttons.
  void OnBuy();
  void OnNoThanks();

 private:
  void OnStart() override { SetUpOffer(); }
  void OnInAnimationStart() override { ShowPrice(); }

  Routine SetUpOffer();
  void ShowPrice();
  void PurchaseComplete();
};

}  // namespace game
