#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "monetisation/purchasing/BrelProduct.h"
#include "services/items/ItemData.h"

/// Hands over what has been paid for in the store, exactly once: grant, save, and only then confirm. Each record notes
/// the transaction beside its share of the goods, so a purchase that is cut off anywhere can be delivered again.
///
/// Both tasks throw, with nothing confirmed, when the save fails or the shop table lacks a product.
namespace Orvane::Deliveries {

/// Answers the items that it granted.
Task<std::vector<ItemData>> Deliver(Brel::ProductPointer product);
/// Of a product that the records already know, only a missing ball or no-advertisements buff comes back.
Task<> Restore(std::vector<Brel::ProductPointer> products);

/// Counts a purchase toward the product's limit. Does not save.
void RecordPurchase(int shopProductId);

/// Held by a store purchase from its start until its goods are handed over, so that what the store delivers meanwhile
/// with nobody waiting is handed over after it, and the buyer's own purchase is not taken for such a one.
class Buyer {
public:
    Buyer();
    ~Buyer();
    Buyer(const Buyer&) = delete;
    Buyer& operator=(const Buyer&) = delete;

    static bool IsAnyWaiting();
};

}  // namespace Orvane::Deliveries
