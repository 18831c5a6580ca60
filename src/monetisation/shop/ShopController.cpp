/*
 * Takes a purchase of a shop row from payment to reward. BuyItem starts the purchase detached and
 * returns a second task, Hear, that only waits for the answer, so giving up the wait does not stop
 * the purchase. Buy chooses the way by BuyType: money goes through InAppPurchase and then
 * Deliveries, while coins, free rows and watched advertisements end in BuyForCoins, which grants
 * and saves. Expected refusals come back as a response and other failures as exceptions, which
 * RunToEnd passes on.
 */
#include "monetisation/shop/ShopController.h"

#include <memory>

#include "analytics/events/EventLogManager.h"
#include "engine/core/Completion.h"
#include "engine/core/Log.h"
#include "monetisation/ads/AdController.h"
#include "monetisation/shop/Deliveries.h"
#include "monetisation/shop/IAPController.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/items/TableRewards.h"
#include "services/loading/LoadingController.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

BuyResponse Refuse(const ShopProductListData& row, GameErrorCode reason) {
    EventLogManager::Instance().LogShopBuyFail(row);
    return BuyResponse::Fail(reason);
}

/// The store's part of a purchase, with the screen locked and covered until the store has answered.
Task<BuyResponse> InAppPurchase(const ShopProductListData& row) {
    const std::shared_ptr<AdController> advertisements = AdController::Get();
    advertisements->SetActiveAppOpen(false);
    TouchBlock block;
    BuyResponse response;
    // Holds the failure until the screen is usable again, since co_await is not allowed in a catch
    // block and the steps after the cover have to run after a failure too.
    std::exception_ptr failure;
    {
        const LoadingScope cover(LoadingAlpha::Translucent);
        try {
            response = co_await IAPController::Instance().BuyProduct(row.Id);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            failure = std::current_exception();
        }
    }
    co_await LoadingController::Get().AwaitStopLoadingProcessing();
    advertisements->SetActiveAppOpen(true);
    block.Release();
    if (failure) std::rethrow_exception(failure);
    co_return response;
}

// The row is copied, because the purchase may go on long after the caller has gone; InAppPurchase
// can borrow it, as this frame lives until that call ends.
Task<BuyResponse> BuyInStore(ShopProductListData row) {
    const Deliveries::Buyer buyer;
    Prefs::SetInt(ShopController::PurchasingKey, 1);
    BuyResponse response = co_await InAppPurchase(row);
    if (!response.Success()) co_return Refuse(row, response.errorCode);
    // InAppPurchase has released its own block, so touches are blocked anew while the goods are
    // handed over.
    const TouchBlock block;
    response.listRewardItems = co_await Deliveries::Deliver(response.product);
    co_return response;
}

Task<BuyResponse> BuyForCoins(ShopProductListData row, int price) {
    // A price of 0 takes no coins, which is how free rows and advertisements share this path.
    if (price > 0 && !ItemController::TryUseItem(EItem::Coin_Free, price))
        co_return Refuse(row, GameErrorCode::NOT_ENOUGH_MONEY);

    const BuyResponse response{.listRewardItems = ToItems(row.RewardItem)};
    EventLogManager& events = EventLogManager::Instance();
    events.AddItemTraceCacheItem(response.listRewardItems);
    RewardHelper::GetReward(response.listRewardItems, {.isLevelConvertOn = false});
    events.LogItemTrace("buy_non_iap");
    // The price and the goods stay together in memory, and the next save that succeeds keeps both.
    if (!co_await GameService::SaveAllData()) throw std::runtime_error("The purchase could not be saved.");
    events.LogShopBuySuccess(row);
    co_return response;
}

Task<BuyResponse> BuyForAdvertisement(ShopProductListData row) {
    // An unwatched advertisement returns without Refuse, so no failed purchase is logged, unlike a
    // cancelled store payment.
    if (!co_await AdController::Get()->ShowRewardVideo(AdController::Placement))
        co_return BuyResponse::Fail(GameErrorCode::IAP_USER_CANCELLED);
    Deliveries::RecordPurchase(row.Id);
    co_return co_await BuyForCoins(row, 0);
}

Task<BuyResponse> Buy(int shopProductId) {
    const ShopProductListData* row = Tables().ShopProductList.GetData(shopProductId);
    if (!row) co_return BuyResponse::Fail(GameErrorCode::NO_TABLE);
    switch (row->BuyType) {
        case BuyType::Cash: co_return co_await BuyInStore(*row);
        case BuyType::AdFree: co_return co_await BuyForAdvertisement(*row);
        case BuyType::Coin: co_return co_await BuyForCoins(*row, row->BuyPrice);
        case BuyType::Free: co_return co_await BuyForCoins(*row, 0);
        default: co_return Refuse(*row, GameErrorCode::NOT_ENOUGH_MONEY);
    }
}

/// Waits for the purchase's answer; `listener` lives as long as someone does.
Task<BuyResponse> Hear(Completion<BuyResponse> answer, std::shared_ptr<const bool> /*listener*/) {
    co_return co_await answer.Wait();
}

/// Runs the purchase to its end. A failure with nobody left to hear of it, as when the game restarts while the store
/// still has the purchase, has no one to tell and is only logged.
Task<> RunToEnd(Task<BuyResponse> purchase, Completion<BuyResponse> answer, std::weak_ptr<const bool> listener) {
    try {
        answer.TrySetResult(co_await std::move(purchase));
    } catch (...) {
        // The exception is still the current one inside this handler, so neither call is passed
        // it. A refusal is no exception and goes unnoticed when nobody listens.
        if (listener.expired())
            Log::Exception();
        else
            answer.TrySetError();
    }
}

}  // namespace

Task<BuyResponse> ShopController::BuyItem(int shopProductId) {
    const Completion<BuyResponse> answer;
    const auto listener = std::make_shared<const bool>(true);
    // The local listener is alive while the purchase starts, so one that fails at once is still
    // reported to the caller. After the return only Hear's copy keeps it alive.
    RunToEnd(Buy(shopProductId), answer, listener).Detach();
    return Hear(answer, listener);
}

bool ShopUtils::CheckCondition(const ShopProductListData& row) {
    const int id = row.Condition.VisibleConditionValue;
    switch (row.Condition.VisibleConditionType) {
        case ShopVisibleConditionType::None: return true;
        case ShopVisibleConditionType::MustNotHaveItem: return ItemController::Amount(id) <= 0;
        case ShopVisibleConditionType::MustNotHaveBuff: return !BuffUtils::CheckValid(id);
    }
    // A condition type outside the cases hides the product.
    return false;
}

bool ShopUtils::IsCanBuy(int shopProductId) {
    const ShopProductListData* row = Tables().ShopProductList.GetData(shopProductId);
    if (!row) return false;
    switch (row->BuyType) {
        case BuyType::Cash:
        case BuyType::Free: return true;
        // Nothing is taken here; BuyForCoins checks for itself when it takes the coins.
        case BuyType::Coin: return ItemController::IsCanUseItem(EItem::Coin_Free, row->BuyPrice);
        // An AdFree row ends here too, though Buy accepts it, so callers must look at BuyType
        // first.
        default: throw std::out_of_range("Product " + row->StringId + " has no price");
    }
}

}  // namespace Orvane
