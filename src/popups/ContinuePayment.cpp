/*
 * Takes the payment for going on with a lost game, in coins or by a rewarded video, and reports to
 * analytics which it was. Paying does not log, so the caller has to call the matching log function
 * itself.
 */
#include "popups/ContinuePayment.h"

#include "services/flow/FlowInterfaces.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/screens/TouchBlock.h"
#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI::ContinuePayment {
namespace {

/// The numbers that analytics knows.
namespace CostType {
constexpr int Coins = 1;
constexpr int Advertisement = 4;
constexpr int SkippedAdvertisement = 5;
}  // namespace CostType

}  // namespace

Task<bool> WithCoins(std::int64_t price) {
    IPurchaseScreens* purchases = Service<IPurchaseScreens>::Find();
    // A visit to the shop does not prove that coins were bought, so the attempt to spend them
    // below decides the answer either way.
    if (purchases && !ItemController::IsCanUseItem(EItem::Coin_Free, price)) co_await purchases->OpenShop();
    co_return ItemController::TryUseItem(EItem::Coin_Free, price);
}

Task<bool> WithAdvertisement() {
    IGameAdvertisements* advertisements = Service<IGameAdvertisements>::Find();
    if (!advertisements) co_return false;
    // Lives in the coroutine's frame, and so lasts until the video has given its result.
    const TouchBlock block;
    co_return co_await advertisements->ShowRewardVideo("placement");
}

void LogCoins(std::int64_t price) {
    Report(&IGameEvents::LogContinuousGame, CostType::Coins, ItemData(EItem::Coin_Free, price));
}

void LogAdvertisement() {
    // The buff is read at the time of logging, not when the advertisement was asked for.
    const bool skipped = BuffUtils::CheckValid(EBuff::RemoveAds);
    Report(&IGameEvents::LogContinuousGame, skipped ? CostType::SkippedAdvertisement : CostType::Advertisement,
           std::nullopt);
}

}  // namespace Orvane::UI::ContinuePayment
