#pragma once

#include <memory>
#include <vector>

#include "engine/core/Reactive.h"
#include "foundation/secure/SecureValues.h"

namespace Orvane {

/// The live state of one item. ItemController changes it; screens watch it.
struct ItemModel {
    int ItemId = 0;
    Reactive<Brel::SecureLong> ItemValue;
    Reactive<Brel::SecureLong> ItemLevel;
    /// The time of the next recharge, in UTC.
    Reactive<Brel::SecureDateTime> RemainChargeTime;

    std::int64_t Amount() const { return ItemValue.Value(); }
    /// Changes the amount without the limits and conversions of a grant.
    void Add(std::int64_t change) { ItemValue.SetValue(Amount() + change); }
};

/// One model an item, shared by everyone who shows or changes it.
namespace ItemModelFactory {

/// A new model holds none of its item.
std::shared_ptr<ItemModel> CreateOrGet(int itemId);
/// Null when there is none.
std::shared_ptr<ItemModel> TryGetCacheItemModel(int itemId);
inline bool IsHaveItemKey(int itemId) {
    return TryGetCacheItemModel(itemId) != nullptr;
}
/// In the order of their making.
std::vector<std::shared_ptr<ItemModel>> GetModelList();
void Reset();

}  // namespace ItemModelFactory
}  // namespace Orvane
