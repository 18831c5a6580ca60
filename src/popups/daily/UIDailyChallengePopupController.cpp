/*
 * Builds the ladder of rewards, shows one of three buttons and runs claims and game starts against
 * the player's daily record. The record drives everything: its score decides which rows are
 * reached, its reward index which are paid, and its played flag whether the next game is free.
 * Claims and game starts change the record and save it before they go on to the reward box or the
 * game. In the reward-only mode a claim closes the popup; otherwise it brings up the button that
 * fits next.
 */
#include "popups/daily/UIDailyChallengePopupController.h"

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "popups/rewards/RewardPopups.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/DataStorageManager.h"
#include "services/rules/DailyRules.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {
namespace {

// As analytics knows them.
constexpr int DailyPlace = 2, NewGame = 0;

UserDailyChallengeData& Record() {
    return PlayerRecord<UserDailyChallengeData>();
}

Task<> Play() {
    // A record without a day would be taken for yesterday's, and wiped, by the next visit to the page.
    if (const auto& server = GameService::Session().ServerTime; Record().recordDateTime.DateTime() == DateTime())
        Record().recordDateTime = server ? server->GetServerTime() : Clock::UtcNow();
    Record().isHavePlayToday = true;
    {
        // On the disk before the game begins: a game that is killed must not leave the day's free game unspent.
        const TouchBlock block;
        co_await GameService::SaveTogether<UserDailyChallengeData>();
    }
    co_await GameService::PlayGame(EGameMode::DailyChallenge);
    Report(&IGameEvents::LogPlayGame, DailyPlace, NewGame);
}

Task<> PlayAfterAdvertisement() {
    auto* advertisements = Service<IGameAdvertisements>::Find();
    if (!advertisements) co_return;
    // The game starts only if the video reports success; without an advertisement service the tap
    // does nothing.
    if (co_await advertisements->ShowRewardVideo("placement")) co_await Play();
}

/// Pays every row that waits, in one box.
Task<> StartRewardAction() {
    // Rows are paid by id, from the one after the last claimed up to the highest reached: with an
    // index of 2 and 5 reached, rows 3, 4 and 5 are paid. If nothing waits, no box opens.
    const int reached = DailyChallengeUtils::ReachedRewardId(Record().score);
    if (Record().rewardIndex >= reached) co_return;
    std::vector<ItemData> items;
    // An id that the table lacks is skipped, yet the index still moves past it.
    for (int id = Record().rewardIndex + 1; id <= reached; ++id)
        if (const DailyChallengeRewardData* row = Tables().DailyChallengeReward.GetData(id)) {
            Report(&IGameEvents::AddItemTraceCacheItem, row->Reward.ItemId);
            items.emplace_back(row->Reward.ItemId, row->Reward.ItemValue);
        }

    TouchBlock block;
    // The index moves and the goods are granted and saved before the box opens, so the payment
    // does not depend on the player seeing the box through.
    Record().rewardIndex = reached;
    RewardHelper::GetReward(items, {.isLevelConvertOn = false});
    co_await GameService::SaveTogether<UserDailyChallengeData, UserItemData, UserBuffData>();

    const auto box = PopupController::CreatePopup<UIRewardBoxPopupController>();
    // Held until the box exists, so that no tap reaches the page during the save, and let go here
    // because the box needs the player's taps.
    block.Release();
    box->SettingRewardItems(items);
    box->StartReward();
    co_await box->AwaitResult();
    Report(&IGameEvents::LogItemTrace, "dailychallenge_reward");
}

}  // namespace

ORVANE_COMPONENT(UIDailyChallengePopupView, PopupView, srcReward, content, textBestScore, btnPlay, btnShowAd,
                 btnClaimReward)

void UIDailyChallengePopupController::Initialize(PopupView& popupView) {
    PopupController::Initialize(popupView);
    const auto& view = GetView<UIDailyChallengePopupView>();
    view.textBestScore->SetText(Localize("DailyChallenge_Best_Score", int{Record().score}));
    CreateRewardSlots();
    RefreshButtons();
    // The mode is read at the tap and not when connecting, so SettingOnlyReward still takes effect
    // after Initialize.
    view.btnPlay->onClick.Connect(this, [this] { return _onlyReward ? Claim() : Uninterrupted(Play()); });
    view.btnShowAd->onClick.Connect(this, [] { return Uninterrupted(PlayAfterAdvertisement()); });
    view.btnClaimReward->onClick.Connect(this, &UIDailyChallengePopupController::Claim);
}

void UIDailyChallengePopupController::SettingOnlyReward() {
    _onlyReward = true;
    BackButtonStatus = AndroidBackButtonStatus::BlockBackButton;
}

void UIDailyChallengePopupController::CreateRewardSlots() {
    const auto& view = GetView<UIDailyChallengePopupView>();
    const int claimed = Record().rewardIndex;
    const int reached = DailyChallengeUtils::ReachedRewardId(Record().score);
    const auto icon = ControllerFactory::Create<ItemIconController>();
    for (const DailyChallengeRewardData& row : Tables().DailyChallengeReward.Values()) {
        auto& slot = view.srcReward.Instantiate<UIDailyChallengeRewardView>(&*view.content);
        slot.SetTargetScore(row.Score);
        // With row 2 claimed and row 4 reached, rows 1 and 2 are dimmed, 3 and 4 are marked as
        // claimable, and 5 onwards show neither.
        slot.SetVisibleDimmed(row.Id <= claimed);
        slot.SetVisibleCanReward(claimed < row.Id && row.Id <= reached);
        // One controller serves all the slots, so it has to be pointed at the new slot's view
        // before it gets the item.
        icon->Initialize(*slot.itemIconView);
        icon->SetItem(ItemData(row.Reward.ItemId, row.Reward.ItemValue));
    }
}

void UIDailyChallengePopupController::RefreshButtons() {
    const auto& view = GetView<UIDailyChallengePopupView>();
    // A waiting reward hides both ways to play, so it has to be claimed before the next game.
    // Exactly one of the three buttons is active after this.
    const bool rewardWaits = DailyChallengeUtils::HasReceiveRewardList();
    // The ad removal buff keeps every game free, even after the day's first.
    const bool free = !Record().isHavePlayToday || BuffUtils::CheckValid(EBuff::RemoveAds);
    view.btnClaimReward->SetNodeActive(rewardWaits);
    view.btnPlay->SetNodeActive(!rewardWaits && free);
    view.btnShowAd->SetNodeActive(!rewardWaits && !free);
}

void UIDailyChallengePopupController::Leave(bool result) {
    if (_onlyReward)
        RunTask(Claim());
    else
        SetTaskResult(result);
}

Task<> UIDailyChallengePopupController::Claim() {
    // Returns at once when nothing waits, so the reward-only popup closes even then.
    co_await Uninterrupted(StartRewardAction());
    if (_onlyReward)
        SetTaskResult(true);
    else
        RefreshButtons();
}

}  // namespace Orvane::UI
