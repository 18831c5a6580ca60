/*
 * Gives the player what a paid store product still owes, saves, and then confirms it with the
 * store. Deliver does so for one purchase, Restore for a list with a single save. What is owed
 * follows from the transaction ids in the item and buff records, the purchase entries and, for
 * some items, what the player holds now. Apart from this, Buyer counts the store purchases under
 * way.
 */
#include "monetisation/shop/Deliveries.h"

#include <algorithm>

#include "analytics/events/EventLogManager.h"
#include "monetisation/purchasing/BrelPurchasing.h"
#include "monetisation/shop/IAPController.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/items/TableRewards.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::Deliveries {
namespace {

/// False when the record has had its share of this transaction before.
template <class Record>
bool Claim(const Brel::BrelProduct& product) {
    // A restore may come under a new id, and then names the first.
    const std::string& id =
        product.appleOriginalTransactionID.empty() ? product.transactionID : product.appleOriginalTransactionID;
    // Items and buffs have separate lists, so if only one record was kept, the next delivery
    // grants just the other's share.
    auto& granted = PlayerRecord<Record>().grantedTransactionIds;
    if (std::ranges::find(granted, id) != granted.end()) return false;
    granted.push_back(id);
    return true;
}

// The pointer leads into the vector, so it must not be used after an entry has been added.
PurchaseData* FindPurchase(int shopProductId) {
    auto& purchases = PlayerRecord<UserItemData>().purchaseDatas;
    const auto found = std::ranges::find(purchases, shopProductId, &PurchaseData::shopId);
    return found != purchases.end() ? &*found : nullptr;
}

bool IsBuff(int itemId) {
    const ItemListData* item = Tables().ItemList.GetData(itemId);
    return item && item->SubType == ItemSubType::Buff;
}

/// Grants what the player has not had of a product yet.
std::vector<ItemData> Grant(const Brel::BrelProduct& product, bool isRestore) {
    // This check and the row lookup come before the claims, so that a throw from them leaves no
    // transaction noted without its goods.
    if (!UserDataReader::IsInventoryLoaded()) throw std::runtime_error("The inventory has not been loaded.");
    const ShopProductListData& row = IAPUtils::RowOf(product);
    const bool recorded = isRestore && FindPurchase(row.Id);
    // Claim stands first so that the id is noted even for a recorded product; the other way round,
    // && would skip it.
    const bool itemsDue = Claim<UserItemData>(product) && !recorded;
    const bool buffsDue = Claim<UserBuffData>(product) && !recorded;

    std::vector<ItemData> items = ToItems(row.RewardItem);
    // True drops the item. The first two cases look at what the player has now and not at the
    // claims, so a restore brings back a ball whose amount is 0 even under a known transaction.
    std::erase_if(items, [&](const ItemData& item) {
        if (item.itemId == EItem::RemoveAds) return BuffUtils::CheckValid(EBuff::RemoveAds);
        if (isRestore && IsBallItem(item.itemId)) return ItemController::Amount(item.itemId) >= 1;
        return !(IsBuff(item.itemId) ? buffsDue : itemsDue);
    });
    // Tied to itemsDue, so that a repeated delivery does not raise the count.
    if (itemsDue && row.LimitType == ShopProductListData::LimitForEver) RecordPurchase(row.Id);
    EventLogManager::Instance().AddItemTraceCacheItem(items);
    return RewardHelper::GetReward(items, {.isLevelConvertOn = isRestore});
}

Task<> SaveAndConfirm(std::vector<Brel::ProductPointer> products) {
    if (!co_await GameService::SaveAllData()) throw std::runtime_error("The purchase could not be saved.");
    for (const Brel::ProductPointer& product : products) Brel::BrelPurchasing::ConfirmPurchase(product);
}

}  // namespace

Task<std::vector<ItemData>> Deliver(Brel::ProductPointer product) {
    const std::vector<ItemData> granted = Grant(*product, false);
    // Runs even when nothing was granted, which completes a purchase that was cut off between its
    // save and its confirmation.
    co_await SaveAndConfirm({product});
    EventLogManager& events = EventLogManager::Instance();
    events.LogItemTrace("buy_iap");
    events.LogShopBuySuccess(IAPUtils::RowOf(*product), IAPUtils::GetPurchaseTransactionId(*product));
    co_return granted;
}

Task<> Restore(std::vector<Brel::ProductPointer> products) {
    // Everything is granted before the one save, so a throw for a single product leaves the whole
    // list unconfirmed.
    for (const Brel::ProductPointer& product : products) Grant(*product, true);
    co_await SaveAndConfirm(std::move(products));
    EventLogManager::Instance().LogItemTrace("restore_iap");
}

namespace {
// A count and not a flag: when one of two buyers ends, 1 is left and IsAnyWaiting still holds.
int buyers = 0;
}

Buyer::Buyer() {
    ++buyers;
}

Buyer::~Buyer() {
    --buyers;
}

bool Buyer::IsAnyWaiting() {
    return buyers > 0;
}

void RecordPurchase(int shopProductId) {
    // An entry with a buyCount of 2 is replaced by one with 3; a first purchase adds one with 1.
    if (PurchaseData* purchase = FindPurchase(shopProductId))
        *purchase = PurchaseData(shopProductId, purchase->buyCount + 1);
    else
        PlayerRecord<UserItemData>().purchaseDatas.emplace_back(shopProductId, 1);
}

}  // namespace Orvane::Deliveries
