/*
 * Keeps the page of the star ranking current. Snapping to the page or regaining the connection
 * starts a visit, which shows the kept list at once, fetches a new one when that is missing or no
 * longer fresh, and then draws again. A changed nickname only redraws what is there.
 */
#include "lobby/rankings/UILeaderboardController.h"

#include "engine/scene/Fields.h"
#include "foundation/connectivity/BrelInternet.h"
#include "lobby/pager/UIScreenView.h"
#include "lobby/rankings/UILeaderboardView.h"
#include "services/records/PlayerRecords.h"

namespace Orvane::UI {

ORVANE_REGISTER(UILeaderboardController)

void UILeaderboardController::OnCreate() {
    _view = GetNode().Get<UILeaderboardView>();
    if (auto* pager = GetNode().FindInParents<UIScreenView>())
        pager->OnSnapScrollIndexEvent.Connect(this, [this](int index) {
            if (index == Ranking::PageIndex("UILeaderboard")) RunTask(Visit());
        });
    Brel::BrelInternet::StaticShared().OnConnectivityChanged.Connect(this, &UILeaderboardController::OnInternetCheck);
    ModelFactory::CreateOrGet<UserDataModel>()->UserNickName.Subscribe(this, [this] { RefreshUIUserRanking(); });
}

Task<> UILeaderboardController::Visit() {
    // The test of the connection may itself begin a visit, so it comes first.
    if (!_view->CheckOnline() || _fetcher.IsFetching()) co_return;
    RefreshUIUserRanking();
    _view->ScrollToTop();
    if (_leaderboardData && _fetcher.IsFresh()) co_return;
    co_await _fetcher.Fetch([this] { return Request(); });
    // Runs after a failed request too; the kept list is then drawn again, or none if none has come
    // yet.
    RefreshUIUserRanking();
}

Task<> UILeaderboardController::Request() {
    // Assigned only once the answer is in, so a request that throws leaves the former list in
    // place.
    _leaderboardData = co_await FirebaseFunctionManager::Instance().GetLeaderboard();
}

void UILeaderboardController::OnInternetCheck(bool online) {
    // While a request runs, its visit is left to finish and the panels stay as they are.
    if (_fetcher.IsFetching()) return;
    _view->SetVisibleOfflineMode(!online);
    if (online) RunTask(Visit());
}

void UILeaderboardController::RefreshUIUserRanking() {
    Ranking::Show(*_view, _leaderboardData, Ranking::OwnStars());
}

}  // namespace Orvane::UI
