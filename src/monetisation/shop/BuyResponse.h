#pragma once

#include <memory>
#include <vector>

#include "services/Identifiers.h"
#include "services/common/EnumExtensions.h"
#include "services/items/ItemData.h"

namespace Orvane {
namespace Brel {
struct BrelProduct;
}

/// The outcome of buying one product of the shop table.
struct BuyResponse {
    static BuyResponse Fail(GameErrorCode errorCode) { return {errorCode}; }
    bool Success() const { return EnumExtensions::Ok(errorCode); }

    GameErrorCode errorCode = GameErrorCode::SUCCESS;
    std::vector<ItemData> listRewardItems{};
    /// Only of a store purchase.
    std::shared_ptr<const Brel::BrelProduct> product{};
};

}  // namespace Orvane
