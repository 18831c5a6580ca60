#pragma once

#include "engine/core/Completion.h"
#include "monetisation/purchasing/BrelPurchasing.h"

// The inside of BrelPurchasing: each operation hears the store for as long as it runs.
namespace Orvane::Brel {

class StoreOperation;

/// The one listener that the store is given. It passes everything to the running operation, and leaves every delivery
/// pending.
class BrelPurchasingContext final : public Platform::IStoreListener {
public:
    static BrelPurchasingContext& Get();

    /// Throws the not-initialised error.
    Platform::IStoreController& Store() const;

    /// Both are null until the store has been initialised, and after Initialize has failed to.
    Platform::IStoreController* storeController = nullptr;
    Platform::IStoreExtensions* extensions = nullptr;
    StoreOperation* running = nullptr;
    std::function<void()> onUnawaitedDelivery;

private:
    void OnInitialized(Platform::IStoreController* controller, Platform::IStoreExtensions* provider) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    Platform::PurchaseProcessing ProcessPurchase(const Platform::StoreProduct& product) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product, PurchaseFailureReason reason,
                          const std::string& message) override;
};

/// Holds the module for as long as it lives. Giving an operation its answer may be the end of it.
class StoreOperation {
public:
    /// Throws the in-progress error of an operation that is running.
    StoreOperation();
    virtual ~StoreOperation() { _context.running = nullptr; }
    StoreOperation(const StoreOperation&) = delete;
    StoreOperation& operator=(const StoreOperation&) = delete;

    [[noreturn]] virtual void ThrowInProgress() const = 0;
    virtual void OnInitialized(Platform::IStoreController*, Platform::IStoreExtensions*) {}
    virtual void OnInitializeFailed(InitializationFailureReason, const std::string&) {}
    virtual void OnDelivered(const Platform::StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const Platform::StoreProduct& product, PurchaseFailureReason reason,
                                  const std::string& message) = 0;

protected:
    BrelPurchasingContext& _context = BrelPurchasingContext::Get();
};

/// An operation that the store answers with a burst of callbacks: it is over when they have ceased for a moment.
class SettlingOperation : public StoreOperation {
public:
    void OnDelivered(const Platform::StoreProduct&) override { DebounceComplete(); }
    void OnPurchaseFailed(const Platform::StoreProduct&, PurchaseFailureReason, const std::string&) override {
        DebounceComplete();
    }

protected:
    void DebounceComplete();

    Completion<> _over;

private:
    Task<> _settling;
};

class InitializeController : public SettlingOperation {
public:
    Task<InitializeResult> WaitUntilInitialized(std::vector<Platform::StoreProductDefinition> definitions);

protected:
    /// What is left in use when the store fails to initialise: nothing, unless set.
    Platform::IStoreController* _controllerAfterFailure = nullptr;
    Platform::IStoreExtensions* _extensionsAfterFailure = nullptr;

private:
    [[noreturn]] void ThrowInProgress() const override;
    void OnInitialized(Platform::IStoreController* controller, Platform::IStoreExtensions* provider) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;

    InitializeResult _result;
};

/// Initialises the store again, and collects what it delivers. Should the store fail to initialise again, the one
/// that was initialised before stays in use, so that a look that fails leaves the shop as it was.
class PendingController final : public InitializeController {
public:
    Task<PendingPurchasesResult> GetPendingPurchases();

private:
    [[noreturn]] void ThrowInProgress() const override;
    void OnDelivered(const Platform::StoreProduct& product) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product, PurchaseFailureReason reason,
                          const std::string& message) override;

    std::vector<ProductPointer> _products;
    std::vector<PurchaseResult> _failures;
};

class PurchaseController final : public StoreOperation {
public:
    /// Throws for a product that cannot be bought.
    Task<PurchaseResult> InitiatePurchase(std::string productId);

private:
    [[noreturn]] void ThrowInProgress() const override;
    void OnDelivered(const Platform::StoreProduct& product) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product, PurchaseFailureReason reason,
                          const std::string& message) override {
        Answer(product, reason, message);
    }
    void Answer(const Platform::StoreProduct& product, std::optional<PurchaseFailureReason> failure,
                const std::string& message);

    std::string _productId;
    Completion<PurchaseResult> _result;
};

/// The restore of a store that delivers everything owned again.
class RestoreController final : public SettlingOperation {
public:
    /// Throws std::logic_error off iOS, asking the store nothing.
    Task<RestoreTransactionsResult> RestoreTransactionsAsync();

private:
    [[noreturn]] void ThrowInProgress() const override;
    void OnDelivered(const Platform::StoreProduct& product) override;

    std::vector<ProductPointer> _products;
};

}  // namespace Orvane::Brel
