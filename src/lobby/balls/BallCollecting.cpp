/*
 * Answers what the player owns and has claimed by asking the item amounts, the saved data and the
 * tables anew at each call, and keeps no state of its own. Ball ids and item ids differ by
 * BallItemBase: Owns takes a ball id, while a collection's CondBallId lists item ids.
 */
#include "lobby/balls/BallCollecting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "gameplay/board/CollectionBuffs.h"
#include "gameplay/shell/Managers.h"
#include "services/items/ItemController.h"
#include "services/tables/CustomGameDataCenter.h"

namespace Orvane::UI::BallCollecting {
namespace {

const CustomGameDataCenter& Tables() {
    return *TableLoader<CustomGameDataCenter>::Table();
}

}  // namespace

bool Owns(int ballId) {
    return ItemController::Amount(BallItemBase + ballId) > 0;
}

int OwnedCount() {
    return static_cast<int>(std::ranges::count_if(Tables().Ball.Values(), Owns, &BallData::Id));
}

int TotalCount() {
    return Tables().Ball.Count();
}

// A total of zero gives "(0%)" and is never divided by.
std::string ShareText(int owned, int all) {
    // In single precision, as the share has always been shown: 53 of 100 is "(52%)".
    const float share = all > 0 ? static_cast<float>(owned) / static_cast<float>(all) * 100.f : 0.f;
    return Format("({0}%)", static_cast<int>(std::floor(share)));
}

bool IsAchieved(const BallCollectionData& collection) {
    // A count other than zero decides alone, and the list is ignored. Without a count every listed
    // ball is needed, and an empty list passes as achieved.
    if (collection.CondBallCount != 0) return OwnedCount() >= collection.CondBallCount;
    return std::ranges::all_of(collection.CondBallId, [](int itemId) { return Owns(itemId - BallItemBase); });
}

bool IsClaimed(int collectionId) {
    return Managers::Data().CollectionReward.contains(collectionId);
}

bool HasClaimable() {
    return std::ranges::any_of(Tables().BallCollection.Values(),
                               [](const BallCollectionData& row) { return !IsClaimed(row.Id) && IsAchieved(row); });
}

bool GivesGoldenAim() {
    return std::ranges::any_of(Managers::Data().CollectionReward, [](int id) {
        // A claimed id that has no row is passed over.
        const BallCollectionData* row = Tables().BallCollection.GetData(id);
        return row && CollectionBuffType{row->BuffType} == CollectionBuffType::GoldenAim &&
               DataManager::OnCollection(id);
    });
}

}  // namespace Orvane::UI::BallCollecting
