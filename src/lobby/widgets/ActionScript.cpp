/*
 * Runs the newcomer gifts one after the other: each popup is awaited before the next gift is
 * considered, and the lobby's PopupAction is raised last. Marks in the preferences keep a gift
 * from being given twice.
 */
#include "lobby/widgets/ActionScript.h"

#include "engine/scene/Fields.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/Managers.h"
#include "lobby/classic/UI_MainCanvas.h"
#include "platform/Preferences.h"
#include "popups/rewards/RewardPopups.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/tables/CommonKey.h"

namespace Orvane::UI {
namespace {

constexpr std::string_view HeartGiftKey = "NewbieHeart", CareRewardKey = "NewbieReward";
constexpr int HeartGiftUntilLevel = 4;
constexpr int SecondsPerHour = 3600;

std::vector<ItemData> HeartGift() {
    return {{EBuff::InfinityHeart, 24 * SecondsPerHour}};
}

std::vector<ItemData> CareReward() {
    return {{1001, 5}, {1002, 5}, {1003, 5}, {EItem::Coin_Free, 120}, {EBuff::InfinityHeart, 6 * SecondsPerHour}};
}

// The items are granted and marked before the wait, so the gift doesn't depend on the player
// closing the popup. Taking the popup and the items by value keeps them alive in the coroutine
// across that wait.
Task<> Give(std::shared_ptr<RewardRevealController> popup, std::vector<ItemData> items, std::string_view givenKey) {
    popup->SettingRewardItems(items);
    popup->StartReward();
    RewardHelper::GetReward(items);
    // The mark is kept in the preferences, which are written with the rewards.
    Prefs::SetInt(givenKey, 1);
    // Detached, so that the popup's result is awaited without first waiting for the save.
    GameService::SaveRecords(
        {.types = {Brel::StoredType::Of<UserItemData>(), Brel::StoredType::Of<UserBuffData>()}, .preferences = true})
        .Detach();
    co_await popup->AwaitResult();
}

}  // namespace

ORVANE_REGISTER(ActionScript)

Task<> ActionScript::Run() {
    // Leaving here also skips the raise at the end, so listeners to PopupAction hear nothing.
    if (!Managers::Data().IsPreLevelMode) co_return;
    const int level = GameService::UserInfo::StageLevel();

    if (level <= HeartGiftUntilLevel && Prefs::GetInt(HeartGiftKey) == 0)
        co_await Give(PopupController::CreatePopup<UIRewardPopupController>(), HeartGift(), HeartGiftKey);

    // The level must match exactly and the last stage must be the one just below it. If the table
    // says 10, the reward is due at level 10 with Stage 9, and not at level 11.
    if (Prefs::GetInt(CareRewardKey) != 1 && level == CommonStaticValue::Value(CommonKey::NEWBIECARE_REWARD) &&
        Managers::Data().Stage == level - 1) {
        const auto popup = PopupController::CreatePopup<UIAngelRewardPopupController>();
        popup->SetText(level);
        co_await Give(popup, CareReward(), CareRewardKey);
    }
    if (auto* lobby = GetNode().FindInParents<UI_MainCanvas>()) lobby->PopupAction.Raise();
}

}  // namespace Orvane::UI
