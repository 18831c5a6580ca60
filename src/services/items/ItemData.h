#pragma once

#include "engine/core/Describe.h"
#include "foundation/secure/SecureValues.h"

namespace Orvane {

/// An amount of one item: an entry of the inventory, and the element of every list of rewards, costs and losses.
struct ItemData {
    /// 1970-01-01, which as `remainChargeTime` means that the entry carries no recharge time.
    static DateTime DefaultRemainCharge() { return DateTime(1970, 1, 1); }

    /// All zero, for the JSON reader.
    ItemData() = default;
    ItemData(int id, std::int64_t amount)
        : itemId(id), itemValue(amount), itemLevel(1), remainChargeTime(DefaultRemainCharge()) {}

    Brel::SecureInt itemId;
    Brel::SecureLong itemValue;
    Brel::SecureLong itemLevel;
    Brel::SecureDateTime remainChargeTime;  ///< The time of the next recharge.

    static constexpr std::string_view StoredTypeName = "Orvane.Items.ItemData, Orvane";
    ORVANE_DESCRIBE(ItemData, itemId, itemValue, itemLevel, remainChargeTime)
};

}  // namespace Orvane
