#include "lobby/balls/BallCollecting.h"

#include <algorithm>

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

std::string ShareText(int owned, int all) {
    return Format("({0}%)", all > 0 ? owned * 100 / all : 0);
}

bool IsAchieved(const BallCollectionData& collection) {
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
        const BallCollectionData* row = Tables().BallCollection.GetData(id);
        return row && CollectionBuffType{row->BuffType} == CollectionBuffType::GoldenAim &&
               DataManager::OnCollection(id);
    });
}

}  // namespace Orvane::UI::BallCollecting
