#pragma once

#include "engine/core/Task.h"
#include "monetisation/shop/BuyResponse.h"

namespace Orvane {

struct ShopProductListData;

/// The game's front to the store, of which there is one. To buy, call ShopController::BuyItem.
class IAPController {
public:
    /// Made on first use.
    static IAPController& Instance();

    /// Registers the shop table's store products once the tables are there and, once the records are, delivers every
    /// purchase that an earlier run left unfinished. It never fails: without a store the game runs on, and a store
    /// that comes up after it gave up waiting is used all the same.
    Task<> Initialize();
    /// Only pays: the rewards are listed, not granted. Throws for every failure but a cancellation.
    Task<BuyResponse> BuyProduct(int productId);
    /// Gives back what the player owns for good; false after any failure.
    Task<bool> Restore();

    // Without a store these three are "None"; for a product that it does not know, the two prices are empty.
    /// As the store writes it.
    std::string GetPriceText(const ShopProductListData& row) const;
    /// The currency's symbol and the amount, such as "$4.99".
    std::string GetPriceTextISO(const ShopProductListData& row) const;
    std::string GetCurrencyIsoCode(const ShopProductListData& row) const;

    /// Empty for an unknown currency.
    std::string GetCurrencySymbolFromISOCode(std::string_view code) const;
    /// "1.50" or "1,200", from millionths. Throws std::overflow_error when the hundredths do not fit 32 bits.
    std::string ConvertDecimalClipping(std::int64_t priceMicros) const;
};

namespace IAPUtils {

/// The first row that sells this store product, or null.
const ShopProductListData* GetTableDataShopProductListByProduct(std::string_view productId);
/// The same; throws "NO_TABLE" when there is none.
const ShopProductListData& RowOf(const Brel::BrelProduct& product);
/// The store's order id; empty when the receipt has none.
std::string GetPurchaseTransactionId(const Brel::BrelProduct& product);

}  // namespace IAPUtils
}  // namespace Orvane
