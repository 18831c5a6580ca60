/*
 * Keeps the purchases in memory and mirrors them in one JSON file in the data folder. The
 * constructor reads the file; Add and Confirm each change a copy of the list and pass it to
 * Replace, which writes the file and then takes the copy over. When the write throws, the list in
 * memory stays as it was.
 */
#include "platform/desktop/StoreLedger.h"

#include <algorithm>

#include "engine/core/JsonMapping.h"
#include "engine/core/Strings.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Identifiers.h"

namespace Orvane::Platform {

StoreLedger::StoreLedger(IFiles& files) : _files(files), _path(files.DataFolder() / "store-ledger.json") {
    // Every purchase ever made on this desktop, at a few hundred bytes each.
    constexpr std::size_t LedgerBytes = 4 << 20;
    LoadOrSetAside(_files, _path, LedgerBytes,
                   [this](const Json& file) { _purchases = FromJson<std::vector<StorePurchase>>(file); });
}

// The pointer leads into the vector, so it dangles once Replace has put another list in place.
// Among several purchases of one product, the oldest is found.
const StorePurchase* StoreLedger::Find(std::string_view productId) const {
    const auto purchase = std::ranges::find(_purchases, productId, &StorePurchase::productId);
    return purchase == _purchases.end() ? nullptr : &*purchase;
}

void StoreLedger::Add(std::string productId, bool consumable) {
    constexpr int OrderDigits = 16;
    auto purchases = _purchases;
    purchases.push_back({.productId = std::move(productId),
                         .orderId = "ORDER." + Strings::ToUpper(NewIdentifier().substr(0, OrderDigits)),
                         .token = NewIdentifier(),
                         .unixMilliseconds = Clock::UtcNow().ToUnixMilliseconds(),
                         .consumable = consumable});
    Replace(std::move(purchases));
}

void StoreLedger::Confirm(std::string_view token) {
    auto purchases = _purchases;
    const auto purchase = std::ranges::find(purchases, token, &StorePurchase::token);
    // Confirming a kept purchase again ends here and does not rewrite the file.
    if (purchase == purchases.end() || purchase->confirmed) return;
    purchase->confirmed = true;
    // The flag is set before this, because erasing invalidates the iterator.
    if (purchase->consumable) purchases.erase(purchase);
    Replace(std::move(purchases));
}

void StoreLedger::Replace(std::vector<StorePurchase> purchases) {
    _files.Write(_path, ToJson(purchases).Dump(1));
    _purchases = std::move(purchases);
}

}  // namespace Orvane::Platform
