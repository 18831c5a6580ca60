#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Describe.h"

namespace Orvane::Platform {

class IFiles;

struct StorePurchase {
    std::string productId;
    std::string orderId;
    std::string token;
    std::int64_t unixMilliseconds = 0;
    bool consumable = true;
    bool confirmed = false;

    ORVANE_DESCRIBE(StorePurchase, productId, orderId, token, unixMilliseconds, consumable, confirmed)
};

/// What the store owes the player or keeps for them: unconfirmed purchases and non-consumables. A change is on the
/// disk before it counts, or else throws FileError.
class StoreLedger {
public:
    explicit StoreLedger(IFiles& files);

    const std::vector<StorePurchase>& Purchases() const { return _purchases; }
    /// Null when it holds nothing of that product.
    const StorePurchase* Find(std::string_view productId) const;

    void Add(std::string productId, bool consumable);
    /// A confirmed consumable leaves the ledger. An unknown token changes nothing.
    void Confirm(std::string_view token);

private:
    void Replace(std::vector<StorePurchase> purchases);

    IFiles& _files;
    std::filesystem::path _path;
    std::vector<StorePurchase> _purchases;
};

}  // namespace Orvane::Platform
