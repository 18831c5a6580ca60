/*
 * Keeps granting and revealing a box apart, so that a caller can save what was granted before the
 * popup opens.
 */
#include "lobby/events/BoxReveal.h"

#include "popups/rewards/RewardPopups.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {

std::vector<ItemData> GrantForReveal(std::span<const ItemData> contents, GrantOptions options) {
    std::vector<ItemData> shown = RewardHelper::GetReward(contents, options);
    for (const ItemData& item : contents) {
        const ItemListData* row = Tables().ItemList.GetData(item.itemId);
        // Buffs are appended from the contents, behind the granted items; an id without a table
        // row adds nothing here.
        if (row && row->SubType == ItemSubType::Buff) shown.push_back(item);
    }
    return shown;
}

Task<> RevealBox(int boxId, std::vector<ItemData> items) {
    const auto popup = PopupController::CreatePopup<UIRewardBoxPopupController>();
    popup->SettingBoxType(boxId);
    popup->SettingRewardItems(items);
    popup->StartReward();
    co_await popup->AwaitResult();
}

}  // namespace Orvane::UI
