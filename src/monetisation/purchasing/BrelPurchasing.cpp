/*
 * Offers the store's operations: initialising, buying, finding pending purchases, restoring and
 * confirming. The longer ones check the platform at once, then wrap an inner coroutine in which a
 * controller works against StoreDeadline. If the deadline wins, the caller gets a failed result
 * instead of an exception. Initialize has to succeed before products can be bought or restored,
 * since that needs the store controller in the shared BrelPurchasingContext.
 */
#include "monetisation/purchasing/BrelPurchasing.h"

#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "monetisation/purchasing/BrelPurchasingExceptions.h"
#include "monetisation/purchasing/StoreOperations.h"
#include "platform/Device.h"

namespace Orvane::Brel {
namespace {

// Rethrowing is the way to reach what an exception_ptr holds. A null pointer is rejected, and an
// exception not derived from std::exception gives an empty message.
std::string MessageOf(const std::exception_ptr& exception) {
    if (!exception) throw std::invalid_argument("exception");
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

// A result may come without a product; its id is then empty.
std::string IdOf(const ProductPointer& product) {
    return product ? product->definition.id : std::string();
}

}  // namespace

InitializeResult InitializeResult::Except(std::exception_ptr exception) {
    std::string message = MessageOf(exception);
    return {.ErrorMessage = std::move(message), .Exception = std::move(exception)};
}

PurchaseResult PurchaseResult::Ok(ProductPointer product) {
    std::string id = IdOf(product);
    return {.ProductId = std::move(id), .Product = std::move(product)};
}

PurchaseResult PurchaseResult::Fail(ProductPointer product, PurchaseFailureReason reason, std::string message) {
    PurchaseResult result = Ok(std::move(product));
    result.FailureReason = reason;
    result.ErrorMessage = std::move(message);
    return result;
}

PurchaseResult PurchaseResult::Except(std::string productId, ProductPointer product, std::exception_ptr exception) {
    std::string message = MessageOf(exception);
    return {.ProductId = std::move(productId),
            .Product = std::move(product),
            .Exception = std::move(exception),
            .ErrorMessage = std::move(message)};
}

namespace BrelPurchasing {
namespace {

using namespace Platform;

/// The store is given as long to answer as the other outside services are. The time in which its sheet waits for the
/// player does not count.
constexpr double StoreAnswerSeconds = 15;
constexpr std::string_view Silent = "The store did not answer in time.";

// Counts down 15 seconds frame by frame in unscaled time, so the game's time scale has no part in
// it. For example, 5 s of silence, 60 s at the store's sheet and 10 s more use up the 15.
Task<> StoreDeadline() {
    double left = StoreAnswerSeconds, last = Time::Unscaled();
    while (left > 0) {
        co_await NextFrame();
        const double now = Time::Unscaled();
        const IStoreController* store = BrelPurchasingContext::Get().storeController;
        if (!store || !store->IsAwaitingPlayer()) left -= now - last;
        // Moved on in each frame, also while the player decides, or the sheet's time would be
        // charged at once afterwards.
        last = now;
    }
}

IStoreController& Store() {
    return BrelPurchasingContext::Get().Store();
}

RuntimePlatform ValidatePlatform() {
    const RuntimePlatform platform = Service<IDevice>::Get().Info().platform;
    if (platform == RuntimePlatform::Other)
        throw std::logic_error("BrelPurchasing: Android나 iOS 플랫폼에서만 가능합니다.");
    return platform;
}

void ValidateInitialized() {
    if (!IsInitialized()) throw BrelPurchasingNotInitializedException();
}

// Takes the definitions by value, so the coroutine has its own list when the caller's is gone.
Task<InitializeResult> RunInitialize(std::vector<StoreProductDefinition> definitions) {
    // The controller lives in the coroutine's frame, so it lasts through the wait and is destroyed
    // on every way out.
    InitializeController controller;
    if (definitions.empty()) throw BrelPurchasingProductDefinitionsAreEmptyException();
    try {
        co_return co_await WithTimeout(controller.WaitUntilInitialized(std::move(definitions)), StoreDeadline());
    } catch (const TimeoutError&) {
        Log::Error(std::string(Silent));
    }
    co_return InitializeResult::Fail(InitializationFailureReason::PurchasingUnavailable, std::string(Silent));
}

Task<PendingPurchasesResult> ScanPending() {
    ValidateInitialized();
    PendingController controller;
    try {
        co_return co_await WithTimeout(controller.GetPendingPurchases(), StoreDeadline());
    } catch (const TimeoutError&) {
        Log::Error(std::string(Silent));
    }
    co_return {InitializeResult::Fail(InitializationFailureReason::PurchasingUnavailable, std::string(Silent))};
}

Task<PurchaseResult> RunPurchase(std::string productId) {
    // These checks stand outside the try, so an empty id or a missing store ends in an exception,
    // not in a failed result.
    if (productId.empty()) throw BrelPurchasingProductIdIsNullException();
    ValidateInitialized();
    PurchaseController controller;
    try {
        co_return co_await WithTimeout(controller.InitiatePurchase(productId), StoreDeadline());
    } catch (const BrelPurchasingException& error) {
        // Purchasing errors become a result that carries the exception and the product it names.
        // Other exceptions, except the timeout, pass through.
        Log::Exception();
        co_return PurchaseResult::Except(productId, error.Product, std::current_exception());
    } catch (const TimeoutError&) {
        // Should the store still take the payment, it delivers the purchase with no one waiting, and it stays pending.
        Log::Error(std::string(Silent));
    }
    co_return {
        .ProductId = productId, .FailureReason = PurchaseFailureReason::Unknown, .ErrorMessage = std::string(Silent)};
}

Task<RestoreTransactionsResult> RestoreFromReceipts() {
    const PendingPurchasesResult scan = co_await ScanPending();
    if (!scan.Success()) co_return {.ErrorMessage = scan.ErrorMessage};
    // What the look found unfinished is not restored but handed over, as a purchase that nobody waits for is.
    const auto& handOver = BrelPurchasingContext::Get().onUnawaitedDelivery;
    // The handler is given no product; it only learns that something is waiting.
    if (!scan.PendingPurchasedProducts.empty() && handOver) handOver();
    std::vector<ProductPointer> owned = EnumerateAllProducts();
    // Drops products without a receipt, consumables and pending purchases. On Android a
    // non-consumable with state 0 stays if it is acknowledged and is dropped if not.
    std::erase_if(owned, [](const ProductPointer& product) {
        return !product->HasReceipt() || product->definition.type == BrelProductType::Consumable ||
               product->IsPendingOnGoogle();
    });
    co_return {.Success = true, .RestoredPurchasedProducts = std::move(owned)};
}

Task<RestoreTransactionsResult> RestoreFromDeliveries() {
    ValidateInitialized();
    RestoreController controller;
    try {
        co_return co_await WithTimeout(controller.RestoreTransactionsAsync(), StoreDeadline());
    } catch (const TimeoutError&) {
        Log::Error(std::string(Silent));
    }
    co_return {.ErrorMessage = std::string(Silent)};
}

}  // namespace

// Not a coroutine itself, so a wrong platform throws at the call rather than at the await.
Task<InitializeResult> Initialize(const std::vector<BrelProductDefinition>& productDefinitions) {
    ValidatePlatform();
    std::vector<StoreProductDefinition> definitions;
    definitions.reserve(productDefinitions.size());
    for (const auto& definition : productDefinitions) definitions.push_back(definition.ToProductDefinition());
    return Uninterrupted(RunInitialize(std::move(definitions)));
}

bool IsInitialized() {
    return BrelPurchasingContext::Get().storeController != nullptr;
}

bool IsBusy() {
    return BrelPurchasingContext::Get().running != nullptr;
}

// One handler is kept; a new one replaces the last.
void OnUnawaitedDelivery(std::function<void()> handler) {
    BrelPurchasingContext::Get().onUnawaitedDelivery = std::move(handler);
}

Task<PendingPurchasesResult> GetPendingPurchases() {
    ValidatePlatform();
    return Uninterrupted(ScanPending());
}

Task<PurchaseResult> Purchase(std::string productId) {
    ValidatePlatform();
    return Uninterrupted(RunPurchase(std::move(productId)));
}

void ConfirmPurchase(const ProductPointer& product) {
    ValidatePlatform();
    if (!product) throw BrelPurchasingProductIsNullException();
    Store().ConfirmPendingPurchase(product->product);
}

Task<RestoreTransactionsResult> RestoreTransactions() {
    // Only the chosen coroutine is created. iOS restores through what the store delivers again,
    // while the other platform that passes the check reads the receipts of the products it lists.
    return Uninterrupted(ValidatePlatform() == RuntimePlatform::IOS ? RestoreFromDeliveries() : RestoreFromReceipts());
}

// An unknown id gives null, an empty one throws. The result is a snapshot, so later changes in the
// store do not show in it.
ProductPointer FindProduct(std::string_view productId) {
    if (productId.empty()) throw BrelPurchasingProductIdIsNullException();
    const StoreProduct* product = Store().Find(productId);
    return product ? std::make_shared<const BrelProduct>(*product) : nullptr;
}

// Each call parses the receipts anew, and one malformed receipt makes the whole call throw.
std::vector<ProductPointer> EnumerateAllProducts() {
    std::vector<ProductPointer> products;
    for (const StoreProduct& product : Store().Products()) products.push_back(std::make_shared<BrelProduct>(product));
    return products;
}

// Counts the store's own list, without building products or parsing receipts.
int GetAllProductCount() {
    return static_cast<int>(Store().Products().size());
}

}  // namespace BrelPurchasing
}  // namespace Orvane::Brel
