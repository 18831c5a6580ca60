/*
 * Turns the store's callbacks into results that can be awaited. The shared context receives them
 * and passes them to the one operation registered as running; an operation takes that place in its
 * constructor and frees it in its destructor. Initialising, looking for pending purchases and
 * restoring go on until no callback has come for a short while, whereas a purchase ends with the
 * answer for its own product id. An operation has to outlive the wait for its task, because the
 * coroutines use its members.
 */
#include "monetisation/purchasing/StoreOperations.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "monetisation/purchasing/BrelPurchasingExceptions.h"
#include "platform/Device.h"

namespace Orvane::Brel {
namespace {

using namespace Platform;

// Counted from the latest callback: with deliveries at 0, 0.05 and 0.12 seconds, the operation
// ends at about 0.22 and not at 0.1.
constexpr float SettleSeconds = 0.1f;

Task<> CompleteWhenSettled(Completion<> over) {
    co_await DelayUnscaled(SettleSeconds);
    over.TrySetResult();
}

/// A transaction that is delivered twice is listed once, as it came last.
void AddOrReplace(std::vector<ProductPointer>& products, ProductPointer product) {
    // A match is overwritten in its place, so the order of first arrival is kept: A, B, A gives A,
    // B, with A as it came last.
    const auto same = std::ranges::find(products, product->transactionID, &BrelProduct::transactionID);
    (same != products.end() ? *same : products.emplace_back()) = std::move(product);
}

}  // namespace

BrelPurchasingContext& BrelPurchasingContext::Get() {
    return Global<BrelPurchasingContext>();
}

IStoreController& BrelPurchasingContext::Store() const {
    if (!storeController) throw BrelPurchasingNotInitializedException();
    return *storeController;
}

void BrelPurchasingContext::OnInitialized(IStoreController* controller, IStoreExtensions* provider) {
    if (running) return running->OnInitialized(controller, provider);
    // A store that comes up after the game stopped waiting for it is taken all the same.
    if (controller && provider) {
        storeController = controller;
        extensions = provider;
    }
}

void BrelPurchasingContext::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    // With no operation running, a late failure changes nothing, and a controller that was stored
    // before stays in use.
    if (running) running->OnInitializeFailed(reason, message);
}

PurchaseProcessing BrelPurchasingContext::ProcessPurchase(const StoreProduct& product) {
    // The running operation goes first even when a handler is set; PurchaseController calls the
    // handler itself for a product that is not its own.
    if (running)
        running->OnDelivered(product);
    else if (onUnawaitedDelivery)
        onUnawaitedDelivery();
    // The same answer whether or not anybody took the delivery, so that the store goes on keeping
    // the purchase until ConfirmPurchase.
    return PurchaseProcessing::Pending;
}

void BrelPurchasingContext::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                             const std::string& message) {
    if (running) running->OnPurchaseFailed(product, reason, message);
}

StoreOperation::StoreOperation() {
    // A throw here leaves the running operation registered: the destructor, which clears the
    // pointer, does not run for an object whose constructor has thrown.
    if (_context.running) _context.running->ThrowInProgress();
    _context.running = this;
}

void SettlingOperation::DebounceComplete() {
    // The new wait takes the place of the former one in the member, so that only the lull after
    // the latest callback counts.
    _settling = CompleteWhenSettled(_over);
}

Task<InitializeResult> InitializeController::WaitUntilInitialized(std::vector<StoreProductDefinition> definitions) {
    Service<IStore>::Get().Initialize(_context, std::move(definitions));
    co_await _over.Wait();
    // Still the default, which is a success, unless OnInitializeFailed has replaced it. An
    // incomplete pair of pointers does not get here, as the wait above throws its error.
    co_return _result;
}

void InitializeController::ThrowInProgress() const {
    throw BrelPurchasingInitializeIsInProgressException();
}

void InitializeController::OnInitialized(IStoreController* controller, IStoreExtensions* provider) {
    const bool whole = controller && provider;
    // The two pointers are stored as a pair or not at all, so that a controller is not left in use
    // without its extensions.
    _context.storeController = whole ? controller : nullptr;
    _context.extensions = whole ? provider : nullptr;
    if (whole) return DebounceComplete();
    _over.TrySetError(controller ? std::make_exception_ptr(BrelPurchasingExtensionProviderIsNullException())
                                 : std::make_exception_ptr(BrelPurchasingStoreControllerIsNullException()));
}

void InitializeController::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    // Both are null for a plain Initialize, after which Store() throws. PendingController has set
    // them to the pair that worked before.
    _context.storeController = _controllerAfterFailure;
    _context.extensions = _extensionsAfterFailure;
    // Has to be set before the completion, since the waiting task may read it, and the operation
    // may end, inside TrySetResult.
    _result = InitializeResult::Fail(reason, message);
    _over.TrySetResult();
}

Task<PendingPurchasesResult> PendingController::GetPendingPurchases() {
    // Store() throws here if nothing was initialised, before the store is asked anything. The pair
    // is noted now because initialising again may overwrite it in the context.
    _controllerAfterFailure = &_context.Store();
    _extensionsAfterFailure = _context.extensions;
    std::vector<StoreProductDefinition> definitions;
    for (const StoreProduct& product : _context.Store().Products()) definitions.push_back(product.definition);
    const InitializeResult result = co_await WaitUntilInitialized(std::move(definitions));
    // A failed look answers with the reason alone; both lists stay empty, even if something was
    // delivered.
    if (!result.Success()) co_return {result};
    co_return {result, _products, _failures};
}

void PendingController::ThrowInProgress() const {
    throw BrelPurchasingGetPendingPurchasesIsInProgressException();
}

void PendingController::OnDelivered(const StoreProduct& product) {
    try {
        auto delivered = std::make_shared<const BrelProduct>(product);
        // A delivery that is left out here still restarts the wait below.
        if (Service<IDevice>::Get().Info().platform == RuntimePlatform::IOS || delivered->IsPendingOnGoogle())
            AddOrReplace(_products, std::move(delivered));
        DebounceComplete();
    } catch (const JsonError&) {
        // One product that cannot be read fails the whole look, instead of being silently missing
        // from the list.
        _over.TrySetError();
    }
}

void PendingController::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                         const std::string& message) {
    DebounceComplete();
    _failures.push_back(PurchaseResult::Fail(std::make_shared<const BrelProduct>(product), reason, message));
}

// Not a coroutine itself, so the checks throw at the call and not when the task is awaited.
Task<PurchaseResult> PurchaseController::InitiatePurchase(std::string productId) {
    // Set before anything can throw or answer: the refusal of a second operation names this id,
    // and OnDelivered compares with it, possibly while the store's InitiatePurchase is still
    // running.
    _productId = std::move(productId);
    const ProductPointer product = BrelPurchasing::FindProduct(_productId);
    if (!product) throw BrelPurchasingNotFoundProductException(_productId);
    if (!product->definition.enabled) throw BrelPurchasingProductIsDisabledException(_productId, product);
    if (!product->availableToPurchase) throw BrelPurchasingProductIsUnavailableException(_productId, product);
    _context.Store().InitiatePurchase(_productId);
    return _result.Wait();
}

void PurchaseController::ThrowInProgress() const {
    throw BrelPurchasingPurchaseIsInProgressException(_productId);
}

void PurchaseController::OnDelivered(const StoreProduct& product) {
    if (product.definition.id == _productId) return Answer(product, std::nullopt, {});
    // An older purchase that turns up now stays with the store, and is handed over as soon as the store is free.
    if (_context.onUnawaitedDelivery) _context.onUnawaitedDelivery();
}

void PurchaseController::Answer(const StoreProduct& product, std::optional<PurchaseFailureReason> failure,
                                const std::string& message) {
    // The failure of an older purchase is not this one's.
    if (product.definition.id != _productId) return;
    try {
        auto answered = std::make_shared<const BrelProduct>(product);
        _result.TrySetResult(failure ? PurchaseResult::Fail(std::move(answered), *failure, message)
                                     : PurchaseResult::Ok(std::move(answered)));
    } catch (const JsonError&) {
        // Ends the wait with the error, as the buyer would otherwise go on waiting for an answer
        // that has already come.
        _result.TrySetError();
    }
}

Task<RestoreTransactionsResult> RestoreController::RestoreTransactionsAsync() {
    // Only the iOS store restores by delivering again; elsewhere what is owned is read from the receipts.
    if (Service<IDevice>::Get().Info().platform != RuntimePlatform::IOS)
        throw std::logic_error("iOS외의 플랫폼에서는 이 컨트롤러로 구매 복원을 할 수 없습니다. 로직을 확인하세요.");
    // The callback below captures a copy, so it does not reach into this operation when the store
    // answers.
    const Completion<RestoreTransactionsResult> answered;
    _context.extensions->RestoreTransactions(
        [answered](bool success, const std::string& message) { answered.TrySetResult({success, message}); });
    if (auto answer = co_await answered.Wait(); !answer.Success) co_return answer;

    // Only now does a lull count: the store may be slow between its deliveries and its answer.
    _over = {};
    // The completion is new because deliveries before the answer may have finished the old one:
    // with one at 0 seconds and the answer at 3, it was over at 0.1. The wait is started by hand
    // so that it also ends when nothing more is delivered.
    DebounceComplete();
    co_await _over.Wait();
    co_return {.Success = true, .RestoredPurchasedProducts = _products};
}

void RestoreController::ThrowInProgress() const {
    throw BrelPurchasingRestoreIsInProgressException();
}

void RestoreController::OnDelivered(const StoreProduct& product) {
    try {
        AddOrReplace(_products, std::make_shared<const BrelProduct>(product));
    } catch (const JsonError&) {
        // Unlike in PendingController, an unreadable product is only logged and left out, and the
        // others are still restored.
        Log::Exception();
    }
    DebounceComplete();
}

}  // namespace Orvane::Brel
