#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/online/store.h"
#include "standins/local_provider.h"

namespace standins {

/// Sells for no money, through a sheet with the buttons "StoreBuy" and "StoreCancel". What has been paid and
/// not yet answered as complete is kept in a file beside the save.
class LocalStore final : public Store, public StoreController, public LocalProvider {
 public:
  LocalStore();

  /// How often a real store would have taken money in this run.
  int ChargeCount() const { return _chargeCount; }
  bool IsPending(const std::string& productId) const { return _pending.contains(productId); }

  void Initialize(Ref<StoreListener> listener, std::vector<StoreProduct> products) override;
  std::optional<std::string> LocalizedPrice(std::string_view productId) const override;
  void StartPurchase(const std::string& productId) override;
  void ConfirmPurchase(const std::string& productId) override;

 private:
  void FinishStart();
  void AskPlayer(const std::string& productId);
  void Charge(const std::string& productId);
  void Deliver(const std::string& productId);
  void Fail(const std::string& productId, PurchaseFailureReason reason);
  bool SavePending() const;

  Ref<StoreListener> _listener;
  std::vector<StoreProduct> _products;
  std::set<std::string> _pending;
  std::string _path;
  int _chargeCount = 0;
  bool _isAsking = false;
};

}  // namespace standins
