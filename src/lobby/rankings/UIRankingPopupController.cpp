/*
 * Shows the endless and the star ranking in one view. Picking a tab draws its kept list at once
 * and, when needed, requests both lists through one fetcher, then draws again. A returning
 * connection repeats this for the current tab, while a new nickname only redraws.
 */
#include "lobby/rankings/UIRankingPopupController.h"

#include "engine/ui/Button.h"
#include "foundation/connectivity/BrelInternet.h"
#include "lobby/rankings/UILeaderboardView.h"
#include "lobby/settings/UINicknameChangePopup.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"

namespace Orvane::UI {
namespace {

void AskGuestForNicknameOnce() {
    constexpr std::string_view AskedKey = "FirstNickname";
    // A player who has already chosen another name leaves the flag unset; it is written only when
    // the popup is opened.
    if (Prefs::GetInt(AskedKey) != 0 || !GameService::UserData().nickName.Value().starts_with("Guest")) return;
    PopupController::CreatePopup<UINicknameChangePopupController>();
    Prefs::SetInt(AskedKey, 1);
}

}  // namespace

void UIRankingPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    GetView<UILeaderboardView>().btnScoreTab->onClick.Connect(this, &UIRankingPopupController::SetScoreTab);
    GetView<UILeaderboardView>().btnStarTab->onClick.Connect(this, &UIRankingPopupController::SetStarTab);
    Brel::BrelInternet::StaticShared().OnConnectivityChanged.Connect(this, &UIRankingPopupController::OnInternetCheck);
    ModelFactory::CreateOrGet<UserDataModel>()->UserNickName.Subscribe(this, [this] { RefreshUIUserRanking(); });
    AskGuestForNicknameOnce();
}

Task<> UIRankingPopupController::ShowTab(bool onScoreTab) {
    auto& view = GetView<UILeaderboardView>();
    _onScoreTab = onScoreTab;
    view.SetOnScoreTab(onScoreTab);
    RefreshUIUserRanking();
    view.ScrollToTop();
    // Freshness is shared by both tabs, so the shown one must also have its list: if only the
    // scores arrived, the star tab asks again within the ten minutes.
    if (!view.CheckOnline() || _fetcher.IsFetching() || (Shown() && _fetcher.IsFresh())) co_return;
    co_await _fetcher.Fetch([this] { return Request(); });
    // The tab may have changed during the request; the redraw goes by the present one.
    RefreshUIUserRanking();
}

Task<> UIRankingPopupController::Request() {
    _scores = co_await FirebaseFunctionManager::Instance().GetEndlessLeaderboard();
    _stars = co_await FirebaseFunctionManager::Instance().GetLeaderboard();
}

void UIRankingPopupController::OnInternetCheck(bool online) {
    if (_fetcher.IsFetching()) return;
    GetView<UILeaderboardView>().SetVisibleOfflineMode(!online);
    if (online) RunTask(ShowTab(_onScoreTab));
}

void UIRankingPopupController::RefreshUIUserRanking() {
    Ranking::Show(GetView<UILeaderboardView>(), Shown(),
                  _onScoreTab ? Prefs::GetInt(BestScoreKey) : Ranking::OwnStars());
}

}  // namespace Orvane::UI
