/*
 * Ties the shop table to the store: it registers what is sold for money, takes payments, hands
 * over what was paid for earlier and turns the store's prices into text. Initialize needs the
 * tables first, since the product list comes from them, and the player's records before anything
 * is delivered. DeliverPending is reached from there and, later in the run, from the store's
 * callback through DeliverUnawaited. A product paid for in BuyProduct goes back to the caller
 * instead, and BuyInStore delivers it.
 */
#include "monetisation/shop/IAPController.h"

#include <limits>

#include <unicode/ucurr.h>

#include "analytics/events/EventLogManager.h"
#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "monetisation/purchasing/BrelPurchasing.h"
#include "monetisation/shop/Deliveries.h"
#include "services/items/TableRewards.h"
#include "services/records/UserDataReader.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

namespace BrelPurchasing = Brel::BrelPurchasing;

constexpr std::int64_t MicrosPerCent = 10'000;
constexpr const char* NoPrice = "None";

// Rounds half a cent up: 4,990,000 gives 499 cents and "4.99", and 1,995,000 gives 200 cents and
// "2.00".
std::string TwoDecimals(std::int64_t micros) {
    const std::int64_t cents = (micros + MicrosPerCent / 2) / MicrosPerCent;
    return Format("{0}.{1:D2}", cents / 100, cents % 100);
}

std::vector<Brel::BrelProductDefinition> StoreProducts() {
    using enum Brel::BrelProductType;
    std::vector<Brel::BrelProductDefinition> definitions;
    // The store's id for a product doubles as the definition's id, which is how RowOf finds the
    // row again from a product.
    for (const ShopProductListData& row : Tables().ShopProductList.Values())
        if (row.BuyType == BuyType::Cash)
            definitions.emplace_back(row.GoogleProductId, row.GoogleProductId,
                                     row.ProductType == ProductType::Consumable ? Consumable : NonConsumable);
    return definitions;
}

Task<> DeliverPending() {
    const Brel::PendingPurchasesResult pending = co_await BrelPurchasing::GetPendingPurchases();
    for (const Brel::ProductPointer& product : pending.PendingPurchasedProducts) {
        try {
            co_await Deliveries::Deliver(product);
        } catch (const std::exception&) {
            // It stays with the store until the next start, and does not hold up the others.
            Log::Exception();
        }
    }
}

/// A purchase that the store delivers with nobody waiting, such as one paid for after the game gave up waiting, is
/// handed over as a pending one as soon as the store is free.
struct UnawaitedDeliveries {
    Task<> running;
    bool more = false;
};

Task<> DeliverUnawaited() {
    co_await NextFrame();
    co_await WaitUntil(UserDataReader::IsInitialized);
    UnawaitedDeliveries& deliveries = Global<UnawaitedDeliveries>();
    do {
        // Cleared before the pending list is read, so a delivery announced during the pass sets it
        // again and leads to another pass instead of being missed.
        deliveries.more = false;
        // BuyInStore holds a Buyer while it pays and delivers, so a purchase in progress is left
        // to it and not delivered here as well.
        co_await WaitUntil([] { return !BrelPurchasing::IsBusy() && !Deliveries::Buyer::IsAnyWaiting(); });
        try {
            co_await DeliverPending();
        } catch (const std::exception&) {
            Log::Exception();
        }
    } while (deliveries.more);
}

void OnUnawaitedDelivery() {
    UnawaitedDeliveries& deliveries = Global<UnawaitedDeliveries>();
    deliveries.more = true;
    // At most one runner exists: three deliveries during its pass lead to one further pass, not
    // three. A default-made task has to count as done, or the first run would never start.
    if (deliveries.running.IsDone()) deliveries.running = DeliverUnawaited();
}

// Both amounts come from the store's own price: 4,990,000 micros are sent as "4.99" and, at 70
// percent, 3,493,000 micros as "3.49".
void ReportRevenue(const ShopProductListData& row, const Brel::BrelProductMetadata& price) {
    constexpr int NetPercent = 70;
    EventLogManager::Send("af_purchase",
                          Json::Object({{"af_currency", price.isoCurrencyCode},
                                        {"af_revenue", TwoDecimals(price.priceMicros)},
                                        {"af_quantity", "1"},
                                        {"af_item", Strings::ToLower(row.StringId)},
                                        {"af_net_rev", TwoDecimals(price.priceMicros * NetPercent / 100)}}),
                          Brel::LoggerOptions::AppsFlyer);
}

Task<bool> RunRestore() {
    try {
        const Brel::RestoreTransactionsResult result = co_await BrelPurchasing::RestoreTransactions();
        if (result.Success) co_await Deliveries::Restore(result.RestoredPurchasedProducts);
        co_return result.Success;
    } catch (const std::exception&) {
        Log::Exception();
        co_return false;
    }
}

// Describe is a pointer to a metadata member or a callable, as std::invoke takes both. It runs
// inside the try, so a standard exception that it throws also ends as "None".
template <class Describe>
std::string PriceDetail(const ShopProductListData& row, const char* whenUnknown, Describe describe) {
    try {
        const Brel::ProductPointer product = BrelPurchasing::FindProduct(row.GoogleProductId);
        return product ? std::invoke(describe, product->metadata) : whenUnknown;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return NoPrice;
    }
}

}  // namespace

IAPController& IAPController::Instance() {
    return Global<IAPController>();
}

Task<> IAPController::Initialize() {
    try {
        co_await WaitUntil([] { return TableLoader<GameDataCenter>::Table() != nullptr; });
        // Also what a store that comes up late delivers.
        BrelPurchasing::OnUnawaitedDelivery(OnUnawaitedDelivery);
        if (!(co_await BrelPurchasing::Initialize(StoreProducts())).Success()) co_return;
        co_await WaitUntil(UserDataReader::IsInitialized);
        co_await DeliverPending();
    } catch (const std::exception&) {
        Log::Exception();
    }
}

Task<BuyResponse> IAPController::BuyProduct(int productId) {
    const ShopProductListData& row = Tables().ShopProductList.At(productId);
    const Brel::PurchaseResult result = co_await BrelPurchasing::Purchase(row.GoogleProductId);
    if (result.Success()) {
        try {
            BuyResponse response{.listRewardItems = ToItems(IAPUtils::RowOf(*result.Product).RewardItem),
                                 .product = result.Product};
            ReportRevenue(row, result.Product->metadata);
            co_return response;
        } catch (const std::exception& error) {
            Log::Error(error.what());
            throw;
        }
    }
    const std::string reason = result.FailureReason ? ToString(*result.FailureReason) : std::string();
    Log::Info("상품 구매실패 reason : " + reason);
    // An empty FailureReason equals no value, so a failure without a reason is thrown, with an
    // empty message.
    if (result.FailureReason == Brel::PurchaseFailureReason::UserCancelled)
        co_return BuyResponse::Fail(GameErrorCode::IAP_USER_CANCELLED);
    Log::Error(reason + ": " + result.ErrorMessage);
    throw std::runtime_error(reason);
}

Task<bool> IAPController::Restore() {
    return Uninterrupted(RunRestore());
}

std::string IAPController::GetPriceText(const ShopProductListData& row) const {
    return PriceDetail(row, "", &Brel::BrelProductMetadata::localizedPriceString);
}

std::string IAPController::GetPriceTextISO(const ShopProductListData& row) const {
    return PriceDetail(row, "", [this](const Brel::BrelProductMetadata& price) {
        // Without a currency code the store's own text stands in; with a code that ICU does not
        // know, the symbol is empty and the amount stands alone.
        if (price.isoCurrencyCode.empty()) return price.localizedPriceString;
        return GetCurrencySymbolFromISOCode(price.isoCurrencyCode) + ConvertDecimalClipping(price.priceMicros);
    });
}

std::string IAPController::GetCurrencyIsoCode(const ShopProductListData& row) const {
    return PriceDetail(row, NoPrice, &Brel::BrelProductMetadata::isoCurrencyCode);
}

std::string IAPController::GetCurrencySymbolFromISOCode(std::string_view code) const {
    const std::u16string currency = Strings::ToUtf16(code);
    UErrorCode status = U_ZERO_ERROR;
    // The widest range of dates lets retired currencies through too. The check has to come first,
    // because ucurr_getName answers an unknown code with the code itself and reports success.
    if (!ucurr_isAvailable(currency.c_str(), U_DATE_MIN, U_DATE_MAX, &status)) return {};
    std::int32_t length = 0;
    const char16_t* symbol = ucurr_getName(currency.c_str(), "en", UCURR_NARROW_SYMBOL_NAME, nullptr, &length, &status);
    return U_SUCCESS(status) ? Strings::FromUtf16({symbol, static_cast<std::size_t>(length)}) : std::string();
}

std::string IAPController::ConvertDecimalClipping(std::int64_t priceMicros) const {
    const std::int64_t cents = priceMicros / MicrosPerCent;
    // An amount of 2,147,483,647 cents, or 21,474,836.47, still passes; above it GetPriceTextISO
    // gives "None", since PriceDetail catches the throw.
    if (cents > std::numeric_limits<std::int32_t>::max() || cents < std::numeric_limits<std::int32_t>::min())
        throw std::overflow_error("The price is too large.");
    // Whole amounts lose their decimals: 1,200,000,000 micros are 120,000 cents with no remainder
    // and give "1,200", while 1,500,000 leave 50 and give "1.50".
    return cents % 100 > 0 ? TwoDecimals(priceMicros) : ToString(cents / 100, "N0");
}

const ShopProductListData* IAPUtils::GetTableDataShopProductListByProduct(std::string_view productId) {
    for (const ShopProductListData& row : Tables().ShopProductList.Values())
        if (row.GoogleProductId == productId) return &row;
    return nullptr;
}

const ShopProductListData& IAPUtils::RowOf(const Brel::BrelProduct& product) {
    if (const ShopProductListData* row = GetTableDataShopProductListByProduct(product.definition.id)) return *row;
    throw std::runtime_error(ToString(GameErrorCode::NO_TABLE));
}

std::string IAPUtils::GetPurchaseTransactionId(const Brel::BrelProduct& product) {
    try {
        // The receipt nests JSON as text: its Payload is a string to be parsed, whose json member
        // is again a string, and that one holds orderId. A JsonError at any of these levels leaves
        // the id empty.
        const Json payload = Json::Parse(Json::Parse(product.receipt).At("Payload").AsString());
        return Json::Parse(payload.At("json").AsString()).At("orderId").AsString();
    } catch (const JsonError& error) {
        Log::Info(error.what());
        return {};
    }
}

}  // namespace Orvane
