// What the store hands over of a purchase: a receipt, read as Android and as iOS give it, and the desktop store's
// ledger of what it owes the player, from the same bytes.

#include <cstdlib>

#include "Fuzzing.h"
#include "engine/core/Json.h"
#include "engine/core/Service.h"
#include "monetisation/purchasing/BrelProduct.h"
#include "monetisation/shop/IAPController.h"
#include "platform/Device.h"
#include "platform/desktop/StoreLedger.h"

namespace Orvane::Platform {
namespace {

class Phone final : public IDevice {
public:
    explicit Phone(RuntimePlatform platform) { _info.platform = platform; }

    const DeviceInfo& Info() const override { return _info; }
    std::string UniqueId() override { return "fuzz"; }
    Reachability InternetReachability() const override { return Reachability::NotReachable; }
    Rect SafeArea() const override { return {}; }
    int RefreshRate() const override { return 0; }
    int Vibrate(int) override { return 0; }
    bool OpenUrl(std::string_view) override { return false; }

private:
    DeviceInfo _info;
};

/// A receipt that cannot be read is refused as the purchase module expects, with a JsonError.
void ReadReceipt(std::string_view receipt, RuntimePlatform platform) {
    Service<IDevice>::Emplace<Phone>(platform);
    const StoreProduct product{.definition = {"coins", "coins", StoreProductType::Consumable, true},
                               .transactionId = "token",
                               .receipt = std::string(receipt)};
    try {
        const Brel::BrelProduct read(product);
        static_cast<void>(read.IsPendingOnGoogle());
        static_cast<void>(read.PurchaseStateOnGoogle());
        static_cast<void>(read.IsAcknowledgedOnGoogle());
    } catch (const JsonError&) {
        return;
    }
}

}  // namespace
}  // namespace Orvane::Platform

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;
    using namespace Orvane::Platform;
    const std::string_view bytes = Fuzzing::Text(data, size);
    Fuzzing::Sandbox sandbox;
    ReadReceipt(bytes, RuntimePlatform::Android);
    ReadReceipt(bytes, RuntimePlatform::IOS);

    // The shop only reads the order id, and never fails for it.
    Service<IDevice>::Emplace<Phone>(RuntimePlatform::Other);
    static_cast<void>(
        IAPUtils::GetPurchaseTransactionId(Brel::BrelProduct(StoreProduct{.receipt = std::string(bytes)})));

    sandbox.Files().Write(sandbox.Files().DataFolder() / "store-ledger.json", bytes);
    const StoreLedger ledger(sandbox.Files());
    for (const StorePurchase& purchase : ledger.Purchases())
        if (ledger.Find(purchase.productId) == nullptr) std::abort();
    return 0;
}
