/*
 * Runs the weekly challenge's bar on the home page, a gauge whose threshold and reward change with
 * the step being climbed. The week's record holds the id of that step, and the reward table gives
 * its cost and item. A press raises CheckConnect in the view; the controller then tests the
 * connection, lets the manager check the week and redraws. PayReward moves the record on by one
 * step, so the inherited reward loop reads the next cost on its next turn.
 */
#include "lobby/events/WeeklyChallenge.h"

#include <limits>

#include "analytics/events/EventLogManager.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/tween/Animator.h"
#include "foundation/connectivity/BrelInternet.h"
#include "lobby/events/BoxReveal.h"
#include "lobby/events/WeeklyChallengePopup.h"
#include "services/common/CommonStaticValue.h"
#include "services/common/TimeExtensions.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/PlayerRecords.h"
#include "services/rules/WeeklyChallengeManager.h"
#include "services/screens/ToastMessage.h"
#include "services/screens/TouchBlock.h"
#include "services/sound/SoundPlayer.h"
#include "services/tables/CommonKey.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {
namespace {

bool HasWeek() {
    return WeeklyChallengeManager::Instance().HasWeeklyChallengeData();
}

bool IsLocked() {
    return GameService::UserInfo::StageLevel() < CommonStaticValue::GetLevelUnlockWeeklyChallenge();
}

void ShowWeeklyPoint(ItemIconView& view) {
    view.SetItemIcon(ItemSprite(EItem::WeeklyChallengePoint));
}

}  // namespace

ORVANE_REGISTER(WeeklyIconHelper)
ORVANE_COMPONENT(UIWeeklyChallengeView, EventIconView, itemIndicatorView, rewardItemIconView, objLocked, textLocked,
                 soundLocked, soundOpenRewardPanel, soundCloseRewardPanel, _textRemainWeeklyTime, _objOnline,
                 _objOffline)

const WeeklyChallengeRewardData* CurrentWeeklyStep() {
    if (!HasWeek()) return nullptr;
    // Once the last step is paid the id is one past the table, for example 11 where there are 10
    // steps, and no row is found.
    return Tables().WeeklyChallengeReward.GetData(
        WeeklyChallengeManager::Instance().GetWeeklyChallengeData()->RewardId);
}

std::string WeeklyTimeLeft() {
    return TimeExtensions::ToTimeStringThree(WeeklyChallengeManager::Instance().GetChallengeRemainTime());
}

void WeeklyIconHelper::OnCreate() {
    if (auto* view = GetNode().TryGet<ItemIconView>()) ShowWeeklyPoint(*view);
}

void UIWeeklyChallengeView::SetVisibleOfflineMode(bool offline) {
    _objOffline->SetActive(offline);
    _objOnline->SetActive(!offline);
}

void UIWeeklyChallengeView::Update() {
    _textRemainWeeklyTime->SetText(WeeklyTimeLeft());
    // Unscaled time keeps the interval in real seconds: after a test at 10, a press at 13 is
    // ignored and one at 15 raises the signal.
    if (!Input::PointerPressed() || Time::Unscaled() - _lastCheckTime < CheckInterval) return;
    _lastCheckTime = Time::Unscaled();
    CheckConnect.Raise();
}

void UIWeeklyChallengeView::PlayGainFx() {
    // PlayAnimGain must have chosen the type before the gauge rises, as the name is built from it:
    // Gain_1 or Gain_2.
    _animFx->Play(Format("Gain_{0}", _gainType));
    _soundGaugeFillUp->PlaySound();
}

void UIWeeklyChallengeController::Initialize(EventIconView& view) {
    // Set before the base class subscribes RefreshGauge, whose override here reads this handle.
    _challengeView = dynamic_cast<UIWeeklyChallengeView&>(view);
    EventIconController::Initialize(view);
    SubscribeLocalizedText(*_challengeView->textLocked, [] {
        return Localize("Common_UnlockLevel_Info", CommonStaticValue::GetLevelUnlockWeeklyChallenge());
    });
    // Draws from the cached connection at once; the signal raised below then runs the real test.
    RefreshUI();
    // RefreshGauge writes its full text directly, so a change of language has to run it again.
    AddSubscription(LocalizationManager::OnChange(&view, [this] { RefreshGauge(); }));
    AddSubscription(_challengeView->CheckConnect.Connect(&view, [this] { return CheckConnect(); }));
    _challengeView->CheckConnect.Raise();
}

int UIWeeklyChallengeController::PointItemId() const {
    return CommonStaticValue::Value(CommonKey::Weekly_Challenge_Exp_ItemId, EItem::WeeklyChallengePoint);
}

int UIWeeklyChallengeController::GetPointMax() const {
    const WeeklyChallengeRewardData* step = CurrentWeeklyStep();
    // Without a step the threshold is the largest int, so that no reward comes due and PayReward
    // is not called.
    return step ? step->Exp : std::numeric_limits<int>::max();
}

void UIWeeklyChallengeController::RefreshGauge() {
    if (!HasWeek()) return;
    const WeeklyChallengeRewardData* step = CurrentWeeklyStep();
    _challengeView->rewardItemIconView->SetNodeActive(step != nullptr);
    if (!step) {
        _view->SetProgress(1);
        return _view->textGaugeIndicator->SetText(Localize("Common_Full"));
    }
    EventIconController::RefreshGauge();
    ShowWeeklyReward(*_challengeView->rewardItemIconView, *step);
}

void UIWeeklyChallengeController::RefreshUI() {
    _challengeView->SetVisibleOfflineMode(!Brel::BrelInternet::StaticShared().CachedConnectivity() || !HasWeek());
    _challengeView->objLocked->SetActive(IsLocked());
    ShowWeeklyPoint(*_challengeView->itemIndicatorView);
    RefreshGauge();
}

Task<> UIWeeklyChallengeController::CheckConnect() {
    const bool connected = co_await Brel::BrelInternet::StaticShared().CheckConnectivityAsync();
    if (!connected) co_return _challengeView->SetVisibleOfflineMode(true);
    // Awaited first, because RefreshUI reads the week that this check may change.
    co_await WeeklyChallengeManager::Instance().CheckWeeklyChallenge();
    RefreshUI();
}

void UIWeeklyChallengeController::OnClickEvent() {
    if (!Brel::BrelInternet::StaticShared().CheckConnectivity()) return;
    if (IsLocked()) {
        ToastMessage::Message(Localize("Toast_Item_Locked", CommonStaticValue::GetLevelUnlockWeeklyChallenge()));
        return _challengeView->soundLocked->PlaySound();
    }
    PopupController::CreatePopup<UIWeeklyChallengeInfoPopupController>();
}

Task<> UIWeeklyChallengeController::PayReward(int cost) {
    // A step exists here, since RewardTask pays only while the amount reaches GetPointMax.
    const WeeklyChallengeRewardData& step = *CurrentWeeklyStep();
    const std::vector rewards{ItemData(step.Reward.ItemId, step.Reward.ItemValue)};
    if (_challengeView->soundOpenRewardPanel) _challengeView->soundOpenRewardPanel->PlaySound();
    // Unlike a box's contents, this reward is shown before it is granted.
    co_await RevealBox(NoBox, rewards);
    if (_challengeView->soundCloseRewardPanel) _challengeView->soundCloseRewardPanel->PlaySound();

    const TouchBlock block;
    // The points are spent after the reveal has closed; if they are gone by then, neither the item
    // nor the next step is given.
    if (!ItemController::TryUseItem(_itemModel->ItemId, cost)) co_return;
    // With costs of 30 and 50, 70 points pay the first step and the 40 left fall short of the
    // second.
    WeeklyChallengeManager::Instance().GetWeeklyChallengeData()->RewardId = step.Id + 1;
    EventLogManager::Instance().AddItemTraceCacheItem(rewards);
    // Not counted up: the save that follows must hold all of it.
    RewardHelper::GetReward(rewards, {.isLevelConvertOn = false});
    EventLogManager::Instance().LogItemTrace("event_reward_weeklychallenge");
    RefreshUI();
    co_await GameService::SaveAllData();
}

}  // namespace Orvane::UI
