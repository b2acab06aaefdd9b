/*
 * Sells products and makes sure that a paid one reaches the listener. A purchase runs from
 * StartPurchase through AskPlayer and Charge to Deliver, and its id stays in _pending, and in the
 * file if there is one, until the listener answers Complete or calls ConfirmPurchase. Whatever is
 * still pending is delivered again after the next successful start.
 */
#include "standins/local_store.h"

#include <algorithm>
#include <fstream>

#include "engine/platform/save_file.h"
#include "engine/ui/text.h"
#include "standins/sheet_presenter.h"

namespace standins {

LocalStore::LocalStore() : _path(PathBesideSave(".purchases.txt")) {
  std::ifstream file(_path);
  // One product id to a line. A missing file does not open, so the loop ends at once and nothing
  // is pending.
  for (std::string productId; std::getline(file, productId);) _pending.insert(productId);
}

bool LocalStore::SavePending() const {
  // With nowhere to write, this counts as success, since Charge would otherwise refuse the
  // purchase.
  if (_path.empty()) return true;
  std::string lines;
  for (const std::string& productId : _pending) lines += productId + '\n';
  return SaveFile(_path).Write(lines);
}

void LocalStore::Initialize(Ref<StoreListener> listener, std::vector<StoreProduct> products) {
  _listener = listener;
  _products = std::move(products);
  Reply(Settings().delays.start, [this] { FinishStart(); });
}

void LocalStore::FinishStart() {
  // The listener may have gone during the delay.
  if (!_listener) return;
  if (_products.empty()) return _listener->OnInitializeFailed(StoreFailureReason::NoProductsAvailable);
  if (Settings().faults.failedStoreStart) {
    return _listener->OnInitializeFailed(StoreFailureReason::PurchasingUnavailable, "set to fail");
  }
  // The listener gets its controller before the first delivery, so it can already confirm what
  // arrives.
  _listener->OnInitialized(*this);
  // Walks a copy, because Deliver may erase the id from _pending, which would invalidate the
  // iterator and the reference in use.
  for (const std::string& productId : std::set(_pending)) Deliver(productId);
}

std::optional<std::string> LocalStore::LocalizedPrice(std::string_view productId) const {
  if (std::ranges::find(_products, productId, &StoreProduct::id) == _products.end()) return std::nullopt;
  return Settings().price;
}

void LocalStore::StartPurchase(const std::string& productId) {
  if (!LocalizedPrice(productId)) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  if (_isAsking) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  // What has been paid is delivered again, not sold again.
  if (IsPending(productId)) return Reply(0, [this, productId] { Deliver(productId); });
  if (IsOffline()) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  AskPlayer(productId);
}

void LocalStore::AskPlayer(const std::string& productId) {
  // Set before the sheet is on screen, as it may wait behind others. Until it closes, further
  // purchases fail with ExistingPurchasePending.
  _isAsking = true;
  Sheet sheet{"store", "StoreSheet", {"StoreBuy", "StoreCancel"}};
  sheet.onOpen = [productId](SceneObject& root) {
    root.Child("Product").Get<Text>().text = productId;
    root.Child("Price").Get<Text>().text = Settings().price;
  };
  sheet.onClosed = [this, productId](const Sheet::Outcome& outcome) {
    _isAsking = false;
    if (outcome.button != "StoreBuy") return Fail(productId, PurchaseFailureReason::UserCancelled);
    Charge(productId);
  };
  Use<SheetPresenter>().Present(std::move(sheet));
}

void LocalStore::Charge(const std::string& productId) {
  // Written to the file before delivery, so a game that ends in between still delivers at its next
  // start. If the write fails the id is taken back and no charge is counted.
  _pending.insert(productId);
  if (Settings().faults.failedPurchase || !SavePending()) {
    _pending.erase(productId);
    return Reply(Settings().delays.purchase, [this, productId] {
      const PurchaseFailure failure{PurchaseFailureReason::PaymentDeclined, "nothing was charged"};
      if (_listener) _listener->OnPurchaseFailed(productId, failure);
    });
  }
  ++_chargeCount;
  Reply(Settings().delays.purchase, [this, productId] { Deliver(productId); });
}

void LocalStore::Deliver(const std::string& productId) {
  // Things may have changed since the call was queued. Two StartPurchase calls for a paid product
  // queue two deliveries; if the first is answered Complete, the second finds nothing pending and
  // stops.
  if (!_listener || !IsPending(productId)) return;
  if (_listener->ProcessPurchase(productId) == PurchaseAnswer::Complete) ConfirmPurchase(productId);
}

void LocalStore::ConfirmPurchase(const std::string& productId) {
  // Confirming twice is harmless: the second call erases nothing and leaves the file alone.
  if (_pending.erase(productId) > 0) SavePending();
}

void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
  // Put off even without a delay, so the listener is not called from inside StartPurchase.
  Reply(0, [this, productId, reason] {
    if (_listener) _listener->OnPurchaseFailed(productId, reason);
  });
}

}  // namespace standins
