#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Describe.h"
#include "engine/core/Task.h"
#include "monetisation/purchasing/BrelProduct.h"

namespace Orvane::Platform {
ORVANE_ENUM(StorePurchaseFailure, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
            UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)
}

namespace Orvane::Brel {

using InitializationFailureReason = Platform::StoreInitializationFailure;
using PurchaseFailureReason = Platform::StorePurchaseFailure;

struct InitializeResult {
    static InitializeResult Ok() { return {}; }
    static InitializeResult Fail(InitializationFailureReason reason, std::string message) {
        return {reason, std::move(message)};
    }
    /// Its message is the error's. Throws std::invalid_argument for no error.
    static InitializeResult Except(std::exception_ptr exception);

    bool Success() const { return !FailureReason && !Exception; }

    std::optional<InitializationFailureReason> FailureReason{};
    std::string ErrorMessage{};
    std::exception_ptr Exception{};
};

struct PurchaseResult {
    /// Each takes the product's id, or none without a product.
    static PurchaseResult Ok(ProductPointer product);
    static PurchaseResult Fail(ProductPointer product, PurchaseFailureReason reason, std::string message);
    /// Its message is the error's. Throws std::invalid_argument for no error.
    static PurchaseResult Except(std::string productId, ProductPointer product, std::exception_ptr exception);

    bool Success() const { return !FailureReason && !Exception; }

    std::string ProductId{};
    ProductPointer Product{};
    /// Why the store was never asked.
    std::exception_ptr Exception{};
    /// Why the store refused.
    std::optional<PurchaseFailureReason> FailureReason{};
    std::string ErrorMessage{};
};

struct PendingPurchasesResult : InitializeResult {
    std::vector<ProductPointer> PendingPurchasedProducts{};
    std::vector<PurchaseResult> PendingFailedPurchases{};
};

struct RestoreTransactionsResult {
    bool Success = false;
    std::string ErrorMessage{};
    std::vector<ProductPointer> RestoredPurchasedProducts{};
};

/// The purchase module: the store's callbacks as tasks, one operation at a time, each of which runs to its end. The
/// store keeps every delivered purchase until ConfirmPurchase. Misuse ends in one of BrelPurchasingExceptions.h, and
/// a platform without a store in std::logic_error. An operation that the store leaves unanswered for as long as other
/// outside services are given fails; time in which the store's sheet waits for the player does not count.
namespace BrelPurchasing {

/// May be called again.
Task<InitializeResult> Initialize(const std::vector<BrelProductDefinition>& productDefinitions);
bool IsInitialized();
/// Whether an operation is running.
bool IsBusy();
/// `handler` is called when the store delivers a purchase that nobody waits for: while no operation runs, as a purchase
/// paid for after its wait ran out is, or one of another product during a purchase. It is called inside the store's
/// call; the purchase stays pending.
void OnUnawaitedDelivery(std::function<void()> handler);
/// The purchases that have been paid for and never confirmed.
Task<PendingPurchasesResult> GetPendingPurchases();
Task<PurchaseResult> Purchase(std::string productId);
/// Call it only once the goods are safely stored. It may be called during another operation.
void ConfirmPurchase(const ProductPointer& product);
/// What the player owns for good.
Task<RestoreTransactionsResult> RestoreTransactions();

/// Null when the store has no such product.
ProductPointer FindProduct(std::string_view productId);
std::vector<ProductPointer> EnumerateAllProducts();
int GetAllProductCount();

}  // namespace BrelPurchasing
}  // namespace Orvane::Brel
