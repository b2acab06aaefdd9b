#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/online/store.h"
#include "framework/core/singleton.h"
#include "services/services.h"

namespace services {

/// How the game hands over the product that the player has paid for.
struct PurchaseGrant {
  /// Whether the player has it already. A repeated delivery then gives nothing.
  std::function<bool()> isOwned;
  std::function<void()> give;
  /// Writes the player's progress to disk, and says whether it could.
  std::function<bool()> save;
};

/// Sells the game's one product. The store is told that a purchase is complete only once it has been granted
/// and saved, so a crash at any moment loses nothing.
class IAPManager : public Singleton<IAPManager>, public StoreListener {
 public:
  StoreProduct product;

  /// The grant serves every delivery, also one that was paid in an earlier run, for as long as its owner
  /// lives. Without one, a delivery waits.
  void RegisterGrant(const Tracked* owner, PurchaseGrant grant);
  /// `cb` runs once, after the grant, and not at all when the purchase fails or is cancelled.
  void PurchaseID(const std::string& id, Callback<> cb = {});
  /// The store's price text; empty until the store has told it.
  const std::string& NoadsPrice() const { return _noadsPrice; }

  void OnInitialized(StoreController& controller) override;
  void OnInitializeFailed(StoreFailureReason reason) override;
  void OnInitializeFailed(StoreFailureReason reason, const std::string& message) override;
  PurchaseAnswer ProcessPurchase(const std::string& productId) override;
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;
  void OnPurchaseFailed(const std::string& productId, const PurchaseFailure& failure) override;

 private:
  void Init() override;
  void InitializePurchasing();
  /// True once the player owns the product and the save says so.
  bool Grant();

  Ref<StoreController> m_StoreController;
  Callback<> _callback;
  std::string _idProduct;
  std::string _noadsPrice;
  Lifeline _grantOwner;
  PurchaseGrant _grant;
  bool _isDeliveryWaiting = false;
};

}  // namespace services
