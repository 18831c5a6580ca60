/*
 * Runs the daily challenge page: its lock, its ranking and the popups that a visit can open. The
 * view hands itself to a shared controller, which drops its ties to the previous view before it
 * serves the new one. Turning to the page or regaining the connection starts Visit, which draws
 * the kept ranking, fetches a new one if needed, draws again and then offers rewards and the
 * guide. A fetch also sets the session's server clock and moves the stored record to the server's
 * day, so the score and the countdown depend on it.
 */
#include "lobby/daily/UIDailyChallenge.h"

#include "engine/core/ScopeExit.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/connectivity/BrelInternet.h"
#include "lobby/pager/UIScreenView.h"
#include "popups/daily/UIDailyChallengePopupController.h"
#include "popups/guides/ContentGuides.h"
#include "services/common/CommonStaticValue.h"
#include "services/common/TimeExtensions.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/DataStorageManager.h"
#include "services/rules/DailyRules.h"
#include "services/rules/TutorialUtils.h"

namespace Orvane::UI {
namespace {

constexpr int RankingLength = 50;

/// Makes the stored record that of the server's day.
Task<> CheckDailyChallengeData(DateTime serverTime) {
    // Asked before PlayerRecord is called. A record that did not exist skips the comparison and is
    // simply dated and saved.
    const bool isNew = !DataStorageManager::Instance().FindValue<UserDailyChallengeData>();
    auto& record = PlayerRecord<UserDailyChallengeData>();
    if (!isNew) {
        // Calendar dates are compared, not elapsed time: a record from 23:50 is reset by a server
        // time of 00:10, twenty minutes later, while one from 00:10 still stands at 23:50 of the
        // same day.
        if (record.recordDateTime.DateTime().Date() == serverTime.Date()) co_return;
        record.score = 0;
        record.clearTime = 0.0f;
        record.rewardIndex = 0;
        record.isHavePlayToday = false;
    }
    record.recordDateTime = serverTime;
    co_await Uninterrupted(DataStorageManager::Instance().StartSaveAsync<UserDailyChallengeData>());
}

Task<> CheckReward() {
    if (!DailyChallengeUtils::HasReceiveRewardList()) co_return;
    const auto popup = PopupController::CreatePopup<UIDailyChallengePopupController>();
    popup->SettingOnlyReward();
    co_await popup->AwaitResult();
}

Task<> ShowGuideOnce() {
    if (!TutorialUtils::IsCanWatchedTutorial(TutorialUtils::Contents::DailyChallenge)) co_return;
    const auto guide = PopupController::CreatePopup<ContentGuideDailyChallengePopupController>();
    co_await guide->AwaitResult();
    // Marked after the guide has closed, so a visit that is cut short leaves it to be shown again.
    TutorialUtils::WatchTutorialContents(TutorialUtils::Contents::DailyChallenge);
}

}  // namespace

ORVANE_COMPONENT(UIDailyChallengeView, UILeaderboardView, textChallengeRemainTime, textLockMessage, btnPlayGame,
                 btnGuideDailyChallenge, objLevelLock, objNormal)

void UIDailyChallengeView::OnCreate() {
    UILeaderboardView::OnCreate();
    _page = ControllerFactory::CreateOrGet<UIDailyChallengeController>();
    _page->Initialize(*this);
}

void UIDailyChallengeView::Update() {
    // Asked each frame; the text stays as it was while there is no ranking or no server clock.
    if (const auto left = _page->RemainTime()) textChallengeRemainTime->SetText(TimeExtensions::ToTimeStringTwo(*left));
}

void UIDailyChallengeController::InitializeInternal() {
    // Kept in _newRecord and not tied to this controller as subscriber, so Dispose leaves it
    // connected. A record set during a game, when the lobby's view is gone, still makes the next
    // visit fetch.
    _newRecord = GameService::Session().onDailyChallengeRecord.Connect([this] { ResetReceiveTime(); });
}

void UIDailyChallengeController::Initialize(UIDailyChallengeView& view) {
    // Must come before _view changes, or tasks and handlers begun for the old view would act on
    // the new one. The ranking and the fetcher are kept.
    Dispose();
    _view = view;
    const int unlockLevel = CommonStaticValue::GetLevelUnlock4ThContent();
    // The unlock level itself is open: with 20, level 19 is locked and level 20 is not.
    const bool locked = GameService::UserInfo::StageLevel() < unlockLevel;
    view.objLevelLock->SetActive(locked);
    view.objNormal->SetActive(!locked);
    // A locked page gets no subscriptions beyond its text, so neither the pager nor the connection
    // can start a visit until a later Initialize finds it unlocked.
    if (locked)
        SubscribeLocalizedText(*view.textLockMessage,
                               [unlockLevel] { return Localize("DailyChallenge_Lock_Message", unlockLevel); });
    else
        Subscribe();
}

void UIDailyChallengeController::Subscribe() {
    if (auto* pager = _view->GetNode().FindInParents<UIScreenView>())
        pager->OnSnapScrollIndexEvent.Connect(this, [this](int index) {
            // The pager reports whichever page it settles on, so other indices are ignored.
            if (index == Ranking::PageIndex("UIDailyChallenge")) RunTask(Visit());
        });
    Brel::BrelInternet::StaticShared().OnConnectivityChanged.Connect(this,
                                                                     &UIDailyChallengeController::OnInternetCheck);
    // Ends the tasks and subscriptions together with the view they draw on.
    _view->OnDestroyEvent.Connect(this, &UIDailyChallengeController::Dispose);
    _view->btnPlayGame->onClick.Connect(this, [] { PopupController::CreatePopup<UIDailyChallengePopupController>(); });
    _view->btnGuideDailyChallenge->onClick.Connect(
        this, [] { PopupController::CreatePopup<ContentGuideDailyChallengePopupController>(); });
    ModelFactory::CreateOrGet<UserDataModel>()->UserNickName.Subscribe(this, [this] { RefreshUIUserRanking(); });
}

void UIDailyChallengeController::Dispose() {
    UnsubscribeAll();
    StopAllTasks();
}

std::optional<TimeSpan> UIDailyChallengeController::RemainTime() const {
    const std::optional<ServerTime>& clock = GameService::Session().ServerTime;
    if (!clock || !_leaderboardData) return std::nullopt;
    // Despite its name, remainTime is the moment the day ends: an end at 24:00 and a server clock
    // at 21:30 leave 2:30.
    return _leaderboardData->remainTime - clock->GetServerTime();
}

Task<> UIDailyChallengeController::Visit() {
    // A connection that returns during a visit must not open its popups a second time.
    if (_visiting) co_return;
    _visiting = true;
    // Clears the flag on each way out, including the offline return below and an exception. A flag
    // left set would block later visits, since the controller outlives the view.
    const ScopeExit done([this] { _visiting = false; });
    if (!_view->CheckOnline()) co_return;

    // Shows the kept ranking at once, so the page is not left waiting for the reply.
    RefreshUIUserRanking();
    _view->ScrollToTop();
    // Remembered from before the fetch, which changes the answer; the guide at the end depends on
    // the old one.
    const bool stale = !_leaderboardData || !_fetcher.IsFresh();
    if (stale) {
        co_await _fetcher.Fetch([this] { return Request(); });
        RefreshUIUserRanking();
    }
    co_await CheckReward();
    if (stale) co_await ShowGuideOnce();
}

Task<> UIDailyChallengeController::Request() {
    _leaderboardData = co_await FirebaseFunctionManager::Instance().GetLeaderboardDailyChallenge();
    GameService::Session().ServerTime.emplace(_leaderboardData->serverTime);
    // Awaited as part of the request, so the redraw after the fetch reads a score that belongs to
    // the server's day.
    co_await CheckDailyChallengeData(_leaderboardData->serverTime);
}

void UIDailyChallengeController::OnInternetCheck(bool online) {
    // A fetch under way settles the page itself; a change of connection in the meantime neither
    // switches the offline mode nor starts a visit.
    if (_fetcher.IsFetching()) return;
    _view->SetVisibleOfflineMode(!online);
    if (online) RunTask(Visit());
}

void UIDailyChallengeController::RefreshUIUserRanking() {
    std::vector<RankData> rows;
    // Tells an empty ranking from one that has not arrived, which the empty rows alone could not.
    bool received = false;
    if (_leaderboardData) {
        if (const auto& list = _leaderboardData->listRankData) {
            rows = *list;
            received = true;
        }
    }
    RankData* own = Ranking::FindOwnRow(rows);
    // Changes the local copy only: the player's current name replaces the one in the reply, and
    // the kept ranking stays as received.
    if (own) own->nickName = GameService::UserData().nickName;
    // Until the server has told the day, the stored score may be an earlier day's.
    const int score = _leaderboardData ? int{PlayerRecord<UserDailyChallengeData>().score} : 0;
    // Must precede ShowRows: own points into rows, which is moved from there.
    _view->userLeaderboard->ShowOwn(own ? std::optional(own->rank) : std::nullopt, score, RankingLength);
    _view->ShowRows(std::move(rows), received);
}

}  // namespace Orvane::UI
