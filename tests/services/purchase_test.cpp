/*
 * Takes purchases through the store, the grant, the save and the completion, including crashes and
 * failed saves in between. A relaunch keeps the same save file, so gold survives only if it was
 * flushed, while the store remembers a purchase until it is completed. The tests compare gold,
 * charges and the pending state to show that nothing is lost, charged twice or given twice.
 */
#include "engine/platform/preferences.h"
#include "services/purchase/iap_manager.h"
#include "tests/services/services_test.h"

namespace services {
namespace {

const std::string kProduct = "no_ads";

class PurchaseTest : public ServicesTest {
 protected:
  PurchaseTest() { Launch(); }

  void Launch(standins::Faults faults = {}) {
    Relaunch({.savePath = folder.PathOf("save.json")});
    // Set after the relaunch and before the manager is made, so the faults are in force when the
    // store starts.
    Faults() = std::move(faults);
    Make("IAP", [](SceneObject& object) { AddIAPManager(object, {kProduct}); });
    Settle();
  }

  void RegisterGrant() {
    // Owning is judged by the gold itself, so a purchase delivered again after its gold was saved
    // is recognised and not given a second time.
    Iap().RegisterGrant(&Make("Offer"), {.isOwned = [] { return Gold() > 0; },
                                         .give = [] { Use<Preferences>().SetInt("gold", Gold() + 100); },
                                         .save = [this] { return Save(); }});
    Settle();
  }

  bool Save() {
    EXPECT_TRUE(IsPending()) << "the store was answered before the save";
    // With canSave off, nothing is flushed and the grant is told that saving failed.
    return canSave && Use<Preferences>().Flush();
  }

  void Buy(std::string_view button = "StoreBuy") {
    Iap().PurchaseID(kProduct, completed.Call());
    Tap(button);
  }

  static IAPManager& Iap() { return *IAPManager::Instance(); }
  static int Gold() { return Use<Preferences>().GetInt("gold"); }
  static bool IsPending() { return Online().store.IsPending(kProduct); }

  TempFolder folder;
  Counter completed;
  bool canSave = true;
};

TEST_F(PurchaseTest, APurchaseIsGrantedSavedAndThenCompleted) {
  // Ads run here because returning from the store could otherwise count as coming back to the
  // game.
  StartAds();
  RegisterGrant();
  EXPECT_EQ(Iap().NoadsPrice(), "$2.99");
  Buy();
  EXPECT_EQ(completed.calls, 1);
  EXPECT_EQ(Logged("Purchase Complete - Product: no_ads"), 1);
  EXPECT_FALSE(Find("AdCard")) << "the return from the store opened an advertisement";

  Launch();
  EXPECT_EQ(Gold(), 100);
  EXPECT_FALSE(IsPending());
}

TEST_F(PurchaseTest, ACancelledOrDeclinedPurchaseGivesNothing) {
  RegisterGrant();
  Buy("StoreCancel");
  Faults().failedPurchase = true;
  Buy();
  EXPECT_EQ(Logged("Purchase failed - Product: 'no_ads', PurchaseFailureReason: UserCancelled"), 1);
  EXPECT_EQ(Logged("Purchase failed - Product: 'no_ads', Purchase failure reason: PaymentDeclined, Purchase "
                   "failure details: nothing was charged"),
            1);
  // None of the three can be negative, so a sum of zero means each of them is zero.
  EXPECT_EQ(Gold() + completed.calls + Online().store.ChargeCount(), 0);
  EXPECT_FALSE(IsPending());
}

TEST_F(PurchaseTest, AStoreThatDidNotStartRefusesPurchases) {
  Launch({.failedStoreStart = true});
  Iap().PurchaseID(kProduct, completed.Call());
  Settle();
  EXPECT_EQ(Logged("Purchasing failed to initialize. Reason: PurchasingUnavailable. More details: set"), 1);
  EXPECT_EQ(Logged("Purchase failed: StoreController is not initialized."), 1);
  EXPECT_EQ(Iap().NoadsPrice(), "");
  EXPECT_FALSE(Find("StoreSheet"));
}

TEST_F(PurchaseTest, APurchaseCutShortByACrashWaitsForTheGrantOfALaterLaunch) {
  // The purchase takes five seconds, so the next launch cuts it off. It stays pending through two
  // launches without a grant and is paid as soon as one registers.
  Delays().purchase = 5;
  RegisterGrant();
  Buy();
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    EXPECT_TRUE(IsPending());
  }
  RegisterGrant();
  EXPECT_EQ(Gold(), 100);
  EXPECT_FALSE(IsPending());
}

TEST_F(PurchaseTest, AnUnsavedGrantStaysPendingAndIsNeitherChargedNorGivenAgain) {
  RegisterGrant();
  canSave = false;
  Buy();
  // A second attempt while the first is pending must not charge again.
  Iap().PurchaseID(kProduct);
  Settle();
  EXPECT_EQ(Online().store.ChargeCount(), 1);
  EXPECT_TRUE(IsPending());
  EXPECT_EQ(completed.calls, 0);

  // Writes the gold out by hand, although the save was reported as failed. The next launch finds
  // 100 gold, treats the product as owned and completes the purchase without adding more.
  Use<Preferences>().Flush();
  canSave = true;
  Launch();
  RegisterGrant();
  EXPECT_EQ(Gold(), 100);
  EXPECT_FALSE(IsPending());
}

TEST_F(PurchaseTest, ADoubleTapOpensOneSheet) {
  RegisterGrant();
  // Asks once here and once more inside Buy, but taps a single button; no second sheet may be left
  // over.
  Iap().PurchaseID(kProduct, completed.Call());
  Buy();
  EXPECT_FALSE(Find("StoreSheet"));
  EXPECT_EQ(Online().store.ChargeCount(), 1);
  EXPECT_EQ(completed.calls, 1);
}

}  // namespace
}  // namespace services
