/*
 * Works out the contents of a box in one of two ways. The level and star boxes roll every row of
 * their own table, with odds and counts set by how much of an item the player holds; other boxes
 * lead through BoxInfo to one reward set, fixed or drawn from a range of ids.
 */
#include "services/boxes/BoxRewardUtils.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "services/common/Well512.h"
#include "services/items/TableRewards.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::BoxRewardUtils {
namespace {

constexpr int RateDenominator = 10000;

/// The last tier whose threshold `amount` reaches, or the first.
std::size_t TierOf(const BoxInfo& roll, std::int64_t amount) {
    // CondCount must ascend. With thresholds 0, 10 and 50, an amount of 10 gives upper_bound index
    // 2 and so tier 1, and 9 gives tier 0.
    const auto reached = std::ranges::upper_bound(roll.CondCount, amount) - roll.CondCount.begin();
    return reached > 0 ? static_cast<std::size_t>(reached - 1) : 0;
}

template <class Row>
std::vector<ItemData> RollRows(const Brel::DataContainer<Row>& table, const HeldAmount& heldAmount) {
    std::vector<ItemData> items;
    for (const BoxInfo& roll : table.Values()) {
        const std::size_t tier = TierOf(roll, heldAmount(roll.CheckItemId));
        // Each row rolls by itself, so several can win; a Rate of 2500 wins about one time in
        // four.
        if (Random::Range(0, RateDenominator) < roll.Rate.at(tier))
            items.emplace_back(roll.RewardItemId, roll.RewardCount.at(tier));
    }
    return items;
}

}  // namespace

std::vector<ItemData> GetBoxRewardItem(int boxId, const HeldAmount& heldAmount) {
    if (boxId == BoxInfoData::LevelBoxId || boxId == BoxInfoData::StarBoxId)
        return GetLobbyBoxRewardItem(boxId, heldAmount);

    const GameDataCenter& tables = *TableLoader<GameDataCenter>::Table();
    const BoxInfoData* box = tables.BoxInfo.GetData(boxId);
    if (!box) return {};

    const BoxRewardInfoData* set = tables.BoxRewardInfo.GetData(box->RewardId);
    // The fixed id goes first. Next excludes its upper bound, hence the + 1: a range of 5 to 7 can
    // give 5, 6 or 7.
    if (!set && box->RewardIdMin > 0 && box->RewardIdMax > 0)
        set = tables.BoxRewardInfo.GetData(Well512::Next(box->RewardIdMin, box->RewardIdMax + 1));
    if (!set) throw std::runtime_error(fmt::format("boxId[{0}] rewardTable is null", boxId));
    return ToItems(set->RewardItem);
}

std::vector<ItemData> GetLobbyBoxRewardItem(int boxId, const HeldAmount& heldAmount) {
    const GameDataCenter& tables = *TableLoader<GameDataCenter>::Table();
    return boxId == BoxInfoData::LevelBoxId ? RollRows(tables.LvBoxInfo, heldAmount)
                                            : RollRows(tables.StarBoxInfo, heldAmount);
}

}  // namespace Orvane::BoxRewardUtils
