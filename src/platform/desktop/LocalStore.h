#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "engine/core/Task.h"
#include "platform/Store.h"
#include "platform/desktop/StoreLedger.h"

namespace Orvane::Platform {

class Switchboard;
struct DeviceInfo;

/// A store that charges nothing. It sells what settings/store.json lists.
class LocalStore final : public IStore, private IStoreController, private IStoreExtensions {
public:
    LocalStore(const DeviceInfo& device, IFiles& files, Switchboard& switches);

    void Initialize(IStoreListener& listener, std::vector<StoreProductDefinition> definitions) override;

private:
    struct Refusal {
        StorePurchaseFailure reason;
        std::string message;
    };

    const std::vector<StoreProduct>& Products() const override { return _products; }
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    bool IsAwaitingPlayer() const override { return _askingPlayer; }
    void RestoreTransactions(RestoreCallback done) override;

    Task<> Connect(std::vector<StoreProductDefinition> definitions);
    Task<> Purchase(std::string productId);
    /// Asks the player and enters the purchase in the ledger.
    Task<std::optional<Refusal>> Sell(StoreProduct product);
    Task<> Restore(RestoreCallback done);
    void Deliver(StoreProduct product);
    /// Copies of the products whose entry in the ledger is, or is not, confirmed.
    std::vector<StoreProduct> Held(bool confirmed) const;

    /// Brings the products up to date with the ledger and the game's language.
    void RefreshProducts();
    StoreProduct Describe(const StoreProductDefinition& definition) const;
    std::string Receipt(const StoreProduct& product, const StorePurchase& purchase) const;

    const DeviceInfo& _device;
    Switchboard& _switches;
    StoreLedger _ledger;
    Json _catalogue;
    IStoreListener* _listener = nullptr;
    std::vector<StoreProduct> _products;
    bool _selling = false;
    bool _askingPlayer = false;
};

}  // namespace Orvane::Platform
