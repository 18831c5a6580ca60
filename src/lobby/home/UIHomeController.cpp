/*
 * Runs the home page's entry sequence: it binds the event gauges, waits until the lobby is in
 * view, then announces points and pays rewards one source after another. Star and level boxes come
 * first, the weekly challenge next and the win-streak box last; the session's list of won items is
 * cleared after them. The review request, the offer, the attendance popup and a tutorial follow.
 * TouchBlock holds input back around animations and grants, and is released before reveals that
 * wait for the player.
 */
#include "lobby/home/UIHomeController.h"

#include "analytics/events/EventLogManager.h"
#include "analytics/review/InAppReviewHandler.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "lobby/cards/ActionEvents.h"
#include "lobby/events/BoxReveal.h"
#include "lobby/events/UIDailyRewardIconView.h"
#include "lobby/events/WeeklyChallenge.h"
#include "lobby/events/WeeklyChallengePopup.h"
#include "lobby/home/UIHomeView.h"
#include "lobby/pager/UIScreenView.h"
#include "lobby/shop/UIRemoveAdsDoublePackIcon.h"
#include "platform/Preferences.h"
#include "popups/guides/ContentGuides.h"
#include "services/boxes/BoxRewardUtils.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/flow/UpdateChecker.h"
#include "services/items/Buffs.h"
#include "services/loading/LoadingController.h"
#include "services/records/PlayerRecords.h"
#include "services/rules/DailyRules.h"
#include "services/rules/TutorialUtils.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconView.h"
#include "widgets/trail/TrailIconEmitter.h"

namespace Orvane::UI {
namespace {

using TutorialUtils::Contents;
using TutorialUtils::IsCanWatchedTutorial;
using TutorialUtils::WatchTutorialContents;

// The wait is longer than the flight, 0.7 against 0.6 seconds, so the point has arrived before the
// gauge rises.
constexpr float TrailSeconds = 0.6f, TrailWait = 0.7f, AfterWeeklyWait = 0.5f;
constexpr float TrailMinSpin = 560, TrailMaxSpin = 750;
constexpr float CrownWait = 0.9f, BeforeCrownBoxWait = 0.2f, CrownsVanishWait = 0.65f;
constexpr int CrownBoxes = 3;

/// Counts 1, 2 ... `length`, 1, 2 ...
int PlaceInCycle(int number, int length) {
    // With a length of 3, 3 stays 3 and 4 gives 1; subtracting first keeps the last place from
    // turning into 0.
    return (number - 1) % length + 1;
}

/// The crown that a streak has just earned, counted from 1; 0 where the streak wins neither a bonus nor a box.
int CrownIndex(int streak) {
    // The bonus takes precedence over the box and uses the streak as it stands, without wrapping
    // it round.
    if (CommonStaticValue::IsUseSerialWinBonus()) return streak;
    if (CommonStaticValue::IsUseSerialWinReward()) return PlaceInCycle(streak, UIHomeView::CrownsPerReward);
    return 0;
}

/// The point itself is taken in by the gauge; its glow lingers where it arrived.
void HideArrivedPoint(Node& trail) {
    Node* icon = trail.Find("WeeklyChallengeIcon");
    if (!icon) icon = trail.Find("Base_WeeklyChallengeIcon");
    if (icon) icon->SetActive(false);
}

template <class T>
std::shared_ptr<EventIconController> Bind(EventIconView& view) {
    // Initialize has to run before the controller is handed out, as it sets the view and the model
    // that the other methods use.
    const std::shared_ptr<EventIconController> controller = ControllerFactory::Create<T>();
    controller->Initialize(view);
    return controller;
}

}  // namespace

Task<> UIHomeController::Initialize(Handle<UIHomeView> view) {
    _view = view;
    EventLogManager::Instance().LogUserData();
    UpdateChecker::CheckUpdate();

    TouchBlock block;
    _view->ShowCrowns();
    WeeklyChallengeSetting();
    EventIconSetting();
    co_await LoadingController::Get().AwaitStopLoadingProcessing();
    // At start-up the title still lies over the lobby, and what is paid out has to be seen. The title keeps the
    // lobby out of reach meanwhile, and what is asked above it, such as an update, must stay answerable.
    block.Release();
    co_await WaitUntil([] { return !PopupController::IsCovered(); });
    EventLogManager::Instance().AFEventLobbyFirst();

    if (Prefs::GetInt(ActionEvents::StarStackKey) > 0) ActionEvents::StarEvent().Raise();
    co_await CheckGetRewardBoxList();
    co_await CheckGetRewardWeeklyChallenge();
    co_await CheckCrownAction();
    // The gauges on show have taken their own points out by now; this drops the rest, such as
    // weekly points while that bar is hidden.
    GameService::Session().GetEventItemList.clear();

    InAppReviewHandler::RateAndReview();
    if (_doublePackIcon) co_await _doublePackIcon->CheckPopup();
    CheckAttendance();
    CheckTutorial();
    SetActiveIfPresent(_view->objActionScript, true);
}

void UIHomeController::WeeklyChallengeSetting() {
    const bool shown = _view->weeklyChallengeVisibleStatus ||
                       GameService::UserInfo::StageLevel() >= CommonStaticValue::GetLevelUnlockWeeklyChallenge();
    _view->weeklyChallengeView->SetNodeActive(shown);
    // While the bar is hidden no controller is made, and CheckGetRewardWeeklyChallenge then has
    // nothing to do.
    if (shown) _weeklyChallengeEventIconController = Bind<UIWeeklyChallengeController>(*_view->weeklyChallengeView);
}

void UIHomeController::EventIconSetting() {
    _listEventControllers = {Bind<StarEventController>(*_view->starEventIconView),
                             Bind<LevelEventController>(*_view->levelEventIconView)};
    if (DailyRewardUtils::IsCanLimitLevel()) {
        _dailyRewardIcon =
            _view->srcDailyRewardIconView.Instantiate<UIDailyRewardIconView>(_view->transRightVerticalGroups.Get());
        // Out of sight: the entry sequence opens the attendance through it once, and players keep the endless page's.
        _dailyRewardIcon->SetNodeActive(false);
    }
    _doublePackIcon = UIRemoveAdsDoublePackIcon::Create(*_view->transRightVerticalGroups);
}

Task<> UIHomeController::CheckGetRewardBoxList() {
    for (const auto& gauge : _listEventControllers) {
        TouchBlock block;
        // The result is not needed: the points are taken whether or not the label was cut short.
        co_await gauge->CheckGetValue();
        if (gauge->TakePendingPoints() > 0) gauge->RefreshGauge();
        // RewardTask sets its own blocks, and one held here would keep the player from closing the
        // reveal.
        block.Release();
        co_await gauge->RewardTask();
    }
}

Task<> UIHomeController::CheckGetRewardWeeklyChallenge() {
    if (!_weeklyChallengeEventIconController) co_return;
    co_await FlyWeeklyPoints();
    co_await _weeklyChallengeEventIconController->RewardTask();
    const TouchBlock block;
    co_await Delay(AfterWeeklyWait);
}

Task<> UIHomeController::FlyWeeklyPoints() {
    const TouchBlock block;
    EventIconController& weekly = *_weeklyChallengeEventIconController;
    // False also when the announcement was cut short; the flight is then skipped, but the points
    // are still taken below.
    const bool hasGained = co_await weekly.CheckGetValue();
    if (hasGained) {
        UIWeeklyChallengeView& bar = *_view->weeklyChallengeView;
        // Kept, so that what arrives stays its while, and ended with the page; the last one goes first.
        _trailHomeToWeeklyChallengeEmitter.reset();
        _trailHomeToWeeklyChallengeEmitter = std::make_unique<TrailIconEmitter>(
            Handle<Node>(_view->btnPlay->GetNode()), Handle<Node>(bar.itemIndicatorView->GetNode()));
        _trailHomeToWeeklyChallengeEmitter->SetEase(EaseType::InQuad)
            .SetDuration(TrailSeconds)
            .SetBurstType(TrailIconEmitter::BurstType::Bezier)
            .SetRotate(true, TrailMinSpin, TrailMaxSpin)
            .SetScale(true)
            .SetSourcePrefab(_view->srcWeeklyTrail)
            .onComplete.Connect(this, HideArrivedPoint);
        _trailHomeToWeeklyChallengeEmitter->Emit(1);
        // Chosen before the refresh below, which is what plays the gain.
        bar.PlayAnimGain(BuffUtils::CheckValid(EBuff::WeeklyChallengePointDouble) ? 2 : 1);
        co_await Delay(TrailWait);
    }
    if (weekly.TakePendingPoints() > 0) weekly.RefreshGauge();
}

Task<> UIHomeController::CheckCrownAction() {
    const int streak = GameService::UserInfo::WinStreak();
    const bool isNew = Prefs::GetInt(UIHomeView::CrownCacheKey) < streak;
    // Stored even when lower, so that a new run counts again: after 4 and a fall to 0, a streak of
    // 1 is above the stored 0.
    Prefs::SetInt(UIHomeView::CrownCacheKey, streak);
    if (isNew) {
        const TouchBlock block;
        _view->PlayCrownAction(CrownIndex(streak));
        co_await Delay(CrownWait);
    }
    co_await SerialWinRewardCheck();
}

Task<> UIHomeController::SerialWinRewardCheck() {
    const int streak = GameService::UserInfo::WinStreak();
    // With 5 crowns a reward, streaks of 5 and 10 pass and 7 does not. Zero needs its own test,
    // since it divides evenly too.
    if (!CommonStaticValue::IsUseSerialWinReward() || streak <= 0 || streak % UIHomeView::CrownsPerReward != 0)
        co_return;
    // The flag says the box has been given; entering the page again hides the crowns instead of
    // granting twice.
    if (GameService::UserData().serialWinRewarded) co_return _view->SetVisibleCrownCount(0);

    TouchBlock block;
    co_await Delay(BeforeCrownBoxWait);
    // Boxes repeat after the third: with 5 crowns a reward, a streak of 15 gives row 3 and 20
    // gives row 1.
    const int id = PlaceInCycle(streak / UIHomeView::CrownsPerReward, CrownBoxes);
    const SerialWinRewardData* row = Tables().SerialWinReward.GetData(id);
    // Thrown before anything is granted or flagged, so a missing row leaves the player's data as
    // it was.
    if (!row) throw std::runtime_error(Format("SerialWinReward[{0}]", id));
    std::vector<ItemData> shown = GrantForReveal(BoxRewardUtils::GetBoxRewardItem(row->BoxId));
    // Set before the save, so that the grant and the flag that prevents a second one are written
    // together.
    GameService::UserData().serialWinRewarded = true;
    // Detached: the reveal does not wait for the save to finish.
    GameService::SaveTogether<UserItemData, UserBuffData, UserData>().Detach();
    block.Release();
    co_await RevealBox(row->BoxId, std::move(shown));

    const TouchBlock whileCrownsVanish;
    _view->PlayCrownsDisappear();
    co_await Delay(CrownsVanishWait);
    _view->SetVisibleCrownCount(0);
}

void UIHomeController::CheckAttendance() {
    if (!_dailyRewardIcon || !IsCanWatchedTutorial(Contents::DailyRewardPopup)) return;
    // Run as the icon's own task and not awaited, so the entry sequence goes on while the popup is
    // open.
    _dailyRewardIcon->RunTask(_dailyRewardIcon->OnClickEvent());
    WatchTutorialContents(Contents::DailyRewardPopup);
}

void UIHomeController::CheckTutorial() {
    EventLogManager& log = EventLogManager::Instance();
    for (const ItemUnlockData& row : Tables().ItemUnlock.Values())
        if (row.UnlockLevel <= GameService::UserInfo::StageLevel()) log.AFEventUnlockItem(row.Id);

    // The branches are in order of priority and at most one runs per entry. Where a page has to be
    // opened, a failed move makes the condition false, so the guide is not marked as watched and
    // the next branch is tried.
    if (IsCanWatchedTutorial(Contents::Buddy) && MoveToPage("UIBuddy")) {
        WatchTutorialContents(Contents::Buddy);
        log.AFEventUnlockBuddy();
    } else if (_view->IsDailyChallengeTutorial && IsCanWatchedTutorial(Contents::DailyChallenge) &&
               MoveToPage("UIDailyChallenge")) {
        // That page shows its own guide, and marks it as seen.
        log.AFEventUnlockDailyChallenge();
    } else if (_view->IsWeeklyChallengeTutorial && IsCanWatchedTutorial(Contents::WeeklyChallenge)) {
        PopupController::CreatePopup<UIWeeklyChallengeInfoPopupController>();
        PopupController::CreatePopup<ContentGuideWeeklyChallengePopupController>();
        WatchTutorialContents(Contents::WeeklyChallenge);
        log.AFEventUnlockWeeklyChallenge();
    } else if (IsCanWatchedTutorial(Contents::SerialWinBonus)) {
        _view->RunTask(_view->OnClickPlay());
        PopupController::CreatePopup<ContentGuideWinStreakPopupController>();
        WatchTutorialContents(Contents::SerialWinBonus);
        log.AFEventUnlockSerialWinBonus();
    } else if (IsCanWatchedTutorial(Contents::LevelEndless)) {
        PopupController::CreatePopup<ContentGuideLevelEndlessPopupController>();
        WatchTutorialContents(Contents::LevelEndless);
    }
}

bool UIHomeController::MoveToPage(std::string_view prefabName) {
    auto* pager = _view->GetNode().FindInParents<UIScreenView>();
    if (!pager) return false;
    for (const LobbyUIData& row : Tables().LobbyUI.Values()) {
        // Matches part of the name, so the first row containing the text wins.
        if (row.PrefabName.find(prefabName) == std::string::npos) continue;
        pager->MoveScreen(row.Id, false);
        // Read back from the pager, so a move that did not take place counts as a failure.
        return pager->GetScreenIndex() == row.Id;
    }
    return false;
}

}  // namespace Orvane::UI
