#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Platform {

enum class StoreProductType { Consumable, NonConsumable, Subscription };
enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class StorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// The listener's answer to a delivery. A pending one is delivered again at each initialisation until it is confirmed.
enum class PurchaseProcessing { Complete, Pending };

struct StoreProductDefinition {
    std::string id;
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    bool enabled = true;
};

struct StoreProductMetadata {
    /// Such as "$4.99".
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    /// The price in millionths of the currency's unit.
    std::int64_t priceMicros = 0;
};

struct StoreProduct {
    StoreProductDefinition definition;
    StoreProductMetadata metadata;
    bool availableToPurchase = false;
    /// These two are set while a purchase is unconfirmed, and for good once a non-consumable is owned.
    std::string transactionId;
    std::string receipt;
    /// Only from a store that restores by delivering again.
    std::string originalTransactionId;
    bool isRestored = false;
};

/// The store once it is initialised.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// One for each definition, in their order.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Null for an id that was not defined.
    const StoreProduct* Find(std::string_view productId) const;

    /// Answered by one ProcessPurchase or OnPurchaseFailed.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// Ends the transaction that `product` carries.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
    /// Whether the store's own sheet is open and waits for the player, who may take as long as they like.
    virtual bool IsAwaitingPlayer() const = 0;
};

/// What only some stores offer.
class IStoreExtensions {
public:
    using RestoreCallback = std::function<void(bool success, const std::string& errorMessage)>;

    virtual ~IStoreExtensions() = default;

    /// Delivers every owned non-consumable again, and then calls `done`.
    virtual void RestoreTransactions(RestoreCallback done) = 0;
};

/// Hears the store, on the main thread and never inside the call that asked.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    /// Followed by a ProcessPurchase for each unconfirmed purchase.
    virtual void OnInitialized(IStoreController* controller, IStoreExtensions* extensions) = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason, const std::string& message) = 0;
    virtual PurchaseProcessing ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason,
                                  const std::string& message) = 0;
};

/// The store's billing.
class IStore {
public:
    virtual ~IStore() = default;

    /// May be called again. The listener must last until then, or as long as the engine.
    virtual void Initialize(IStoreListener& listener, std::vector<StoreProductDefinition> definitions) = 0;
};

}  // namespace Orvane::Platform
