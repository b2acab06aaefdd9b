#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace engine {

NAMED_ENUM(ProductType, std::uint8_t, Consumable, NonConsumable, Subscription);
NAMED_ENUM(StoreFailureReason, std::uint8_t, PurchasingUnavailable, NoProductsAvailable);
NAMED_ENUM(PurchaseFailureReason, std::uint8_t, UserCancelled, PaymentDeclined, ProductUnavailable,
           PurchasingUnavailable, ExistingPurchasePending);

struct StoreProduct {
  std::string id;
  ProductType type = ProductType::NonConsumable;
};

/// A purchase that stays pending is delivered again at every start of the store.
enum class PurchaseAnswer { Complete, Pending };

struct PurchaseFailure {
  PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
  std::string message;
};

/// A store that has started.
class StoreController {
 public:
  virtual ~StoreController() = default;

  /// In the player's currency; none for a product that the store does not know.
  virtual std::optional<std::string> LocalizedPrice(std::string_view productId) const = 0;
  virtual void StartPurchase(const std::string& productId) = 0;
  /// Completes a purchase that was answered as pending.
  virtual void ConfirmPurchase(const std::string& productId) = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(StoreController& controller) = 0;
  virtual void OnInitializeFailed(StoreFailureReason reason) = 0;
  virtual void OnInitializeFailed(StoreFailureReason reason, const std::string& message) = 0;
  /// The player has paid, in this run or an earlier one.
  virtual PurchaseAnswer ProcessPurchase(const std::string& productId) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const PurchaseFailure& failure) = 0;
};

/// A provider of in-app purchases.
class Store {
 public:
  virtual ~Store() = default;

  /// A later call replaces the listener and the products.
  virtual void Initialize(Ref<StoreListener> listener, std::vector<StoreProduct> products) = 0;
};

}  // namespace engine
