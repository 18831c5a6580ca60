#pragma once

#include <memory>
#include <optional>

#include "engine/core/Json.h"
#include "platform/Store.h"

namespace Orvane::Brel {

using BrelProductType = Platform::StoreProductType;
using BrelProductMetadata = Platform::StoreProductMetadata;

enum class BrelGooglePurchaseState { Purchased = 0, Cancelled = 1, Refunded = 2, Deferred = 4 };

struct BrelProductDefinition {
    /// Trims both ids; without one of the store's own, `id` serves as it was given.
    BrelProductDefinition(std::string_view id, std::string_view storeSpecificId, BrelProductType type,
                          bool enabled = true);
    explicit BrelProductDefinition(const Platform::StoreProductDefinition& definition);

    Platform::StoreProductDefinition ToProductDefinition() const { return {id, storeSpecificId, type, enabled}; }
    bool operator==(const BrelProductDefinition&) const = default;

    std::string id;
    std::string storeSpecificId;
    BrelProductType type;
    bool enabled;
};

/// A store product as it was at one moment, with its receipt parsed.
struct BrelProduct {
    /// Throws JsonError for a malformed receipt.
    explicit BrelProduct(const Platform::StoreProduct& storeProduct);

    bool HasReceipt() const { return !receipt.empty(); }
    std::optional<BrelGooglePurchaseState> PurchaseStateOnGoogle() const;
    std::optional<bool> IsAcknowledgedOnGoogle() const;
    /// Whether the store still holds this Android purchase as unfinished.
    bool IsPendingOnGoogle() const;

    /// What the store wants back for a confirmation.
    Platform::StoreProduct product;
    BrelProductDefinition definition;
    BrelProductMetadata metadata;
    bool availableToPurchase;
    std::string transactionID;
    std::string appleOriginalTransactionID;
    bool appleProductIsRestored;
    std::string receipt;
    Json receiptJson;
};

using ProductPointer = std::shared_ptr<const BrelProduct>;

}  // namespace Orvane::Brel
