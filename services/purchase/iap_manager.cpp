/*
 * Registers one product with the store and answers its deliveries. A delivery of that product is
 * answered as pending until a live owner has registered a grant and the save succeeds. Registering
 * a grant tries a waiting delivery again and then confirms it to the store.
 */
#include "services/purchase/iap_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "services/ads/ad_manager.h"

namespace services {

void IAPManager::Init() { InitializePurchasing(); }

void IAPManager::InitializePurchasing() { Use<Store>().Initialize(this, {product}); }

void IAPManager::RegisterGrant(const Tracked* owner, PurchaseGrant grant) {
  // The owner's life is kept beside the grant, so that `Grant` does not call into an owner that is
  // gone.
  _grantOwner = owner->Life();
  _grant = std::move(grant);
  // Queued like any delivery, so that the grant does not run in the middle of its owner's set-up.
  Use<Application>().Post(this, [this] {
    if (_isDeliveryWaiting && ProcessPurchase(product.id) == PurchaseAnswer::Complete) {
      // The store was answered `Pending` earlier and is not the caller this time, so it has to be
      // told explicitly.
      m_StoreController->ConfirmPurchase(product.id);
    }
  });
}

void IAPManager::PurchaseID(const std::string& id, Callback<> cb) {
  if (!m_StoreController) return Log::Error("Purchase failed: StoreController is not initialized.");
  // Both are stored before the purchase starts, because `ProcessPurchase` compares the delivered
  // id with `_idProduct` before it runs the callback.
  _callback = std::move(cb);
  _idProduct = id;
  m_StoreController->StartPurchase(id);
  // The return from the store's screen is a resume, which must not bring an app-open advertisement.
  if (AdManager* ads = AdManager::Instance()) ads->ResetLastShowOpenAds();
}

void IAPManager::OnInitialized(StoreController& controller) {
  Log::Info("In-App Purchasing successfully initialized");
  m_StoreController = controller;
  _noadsPrice = controller.LocalizedPrice(product.id).value_or("");
}

void IAPManager::OnInitializeFailed(StoreFailureReason reason) { OnInitializeFailed(reason, ""); }

void IAPManager::OnInitializeFailed(StoreFailureReason reason, const std::string& message) {
  Log::Info("Purchasing failed to initialize. Reason: {}.{}{}", reason,
            message.empty() ? "" : " More details: ", message);
}

bool IAPManager::Grant() {
  if (!_grantOwner.IsAlive()) return false;
  // If giving works but saving fails, the delivery stays pending, and the next try finds the
  // product owned and just saves.
  if (!_grant.isOwned()) _grant.give();
  return _grant.save();
}

PurchaseAnswer IAPManager::ProcessPurchase(const std::string& productId) {
  if (productId == product.id) {
    _isDeliveryWaiting = !Grant();
    if (_isDeliveryWaiting) return PurchaseAnswer::Pending;
  }
  // Emptied before it runs, so a repeated delivery does not call it again. A pending delivery has
  // returned above and leaves it in place for the later try.
  if (productId == _idProduct) std::exchange(_callback, {})();
  Log::Info("Purchase Complete - Product: {}", productId);
  return PurchaseAnswer::Complete;
}

void IAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  Log::Info("Purchase failed - Product: '{}', PurchaseFailureReason: {}", productId, reason);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, const PurchaseFailure& failure) {
  Log::Info("Purchase failed - Product: '{}', Purchase failure reason: {}, Purchase failure details: {}",
            productId, failure.reason, failure.message);
}

}  // namespace services
