#include "game/ui/offers/no_ads_panel.h"

#include "game/shortcuts.h"
#include "game/ui/hud/in_game_panel.h"
#include "game/ui/offers/ads_bonus_reward_panel.h"
#include "game/ui/ui_main_manager.h"
#include "game/ui/widgets.h"
#include "services/purchase/iap_manager.h"
#include "services/tracking/tracking_manager.h"

namespace game {
namespace {

const IAPProductInfo& Product() { return Game().iapConfigData.NoAdsProductInfo; }

IAPManager& Purchases() { return *Ref<IAPManager>(IAPManager::Instance()); }

}  // namespace

Routine NoAdsPanel::SetUpOffer() {
  // By then the other panels, which a delivery from an earlier launch would touch, are set up.
  co_await EndOfFrame();
  co_await EndOfFrame();
  packageId = Product().ID;
  bonusGoldTxt->text = "+" + ToReadableString(Product().GoldBonus);
  ShowPrice();
  Purchases().RegisterGrant(this, {.isOwned = [] { return Profile().IsRemoveAds; },
                                   .give = [this] { PurchaseComplete(); },
                                   .save = [] { return Profile().Save(); }});
}

void NoAdsPanel::ShowPrice() {
  const std::string& storePrice = Purchases().NoadsPrice();
  dolarTxt->text = storePrice.empty() ? Product().Price : storePrice;
}

void NoAdsPanel::OnBuy() {
  if (!Profile().IsRemoveAds) Purchases().PurchaseID(packageId);
}

void NoAdsPanel::OnNoThanks() {
  if (!IsVisible()) return;
  TrackingManager::TrackEvent("buy_noads", "result", "nothanks");
  Hide();
}

void NoAdsPanel::PurchaseComplete() {
  Log::Info("Purchase Complete");
  Ui().adsBonusRewardPanel->Close();
  Ui().adsBonusRewardPanel->StopCrtShowInterPopup();
  SwitchOffForcedAds();
  // The gold comes first, so that the save which the flag causes holds both.
  Profile().ChangeGold(Product().GoldBonus);
  Profile().SetRemoveAds(true);
  SetShown(Hud().btnRemoveAds, false);
  TrackingManager::TrackEvent("buy_noads", "result", "success");
  Hide();
}

}  // namespace game
