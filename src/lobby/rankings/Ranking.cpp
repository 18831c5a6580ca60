/*
 * Places the player in a server ranking and paces the requests for it. A page or popup hands its
 * request to the fetcher, then passes the list it keeps to Show, which merges, numbers and
 * displays it. The own row is rebuilt from local data at each Show, so a kept list still carries
 * the present score and name.
 */
#include "lobby/rankings/Ranking.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "lobby/rankings/UILeaderboardView.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/loading/LoadingController.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {
namespace {

constexpr double FreshMinutes = 10;
constexpr float OwnClearTime = 1e8f;

}  // namespace

bool RankingFetcher::IsFresh() const {
    return (Clock::UtcNow() - _lastReceiveTime.DateTime()).TotalMinutes() < FreshMinutes;
}

Task<> RankingFetcher::Fetch(std::function<Task<>()> request) {
    // Set before the first wait, so a caller that asks IsFetching while the cover is still coming
    // up already sees the request.
    _fetching = true;
    const ScopeExit done([this] { _fetching = false; });
    // A lobby that opens on a ranking is still behind the scene's own cover.
    co_await LoadingController::Get().AwaitStopLoadingProcessing();
    const LoadingScope cover(LoadingAlpha::Translucent);
    co_await cover.Shown();
    // Callers test for a kept list besides IsFresh, since this stamp stands even when the request
    // below fails.
    _lastReceiveTime = Clock::UtcNow();
    try {
        co_await request();
    } catch (const std::exception& error) {
        Log::Error(std::string("The ranking could not be loaded. ") + error.what());
    }
}

RankData* Ranking::FindOwnRow(std::vector<RankData>& rows) {
    const auto own = std::ranges::find(rows, GameService::Session().PlayerId, &RankData::playerId);
    return own == rows.end() ? nullptr : &*own;
}

std::vector<RankData> Ranking::Merge(std::vector<RankData> rows, int ownScore) {
    RankData* own = FindOwnRow(rows);
    (own ? *own : rows.emplace_back()) = {.nickName = GameService::UserData().nickName,
                                          .playerId = GameService::Session().PlayerId,
                                          .score = ownScore,
                                          .clearTime = OwnClearTime};
    // Higher score first, then the shorter clear time, then the old rank. With 50, 40, 40 from the
    // server and an own 40, OwnClearTime puts the player fourth when the others' times are
    // shorter.
    std::ranges::sort(rows, [](const RankData& a, const RankData& b) {
        return std::tie(b.score, a.clearTime, a.rank) < std::tie(a.score, b.clearTime, b.rank);
    });
    // A list of 200 without the player has grown to 201 rows; the last is dropped, and when that
    // is the player, FindOwnRow returns null afterwards.
    if (std::ssize(rows) > Length) rows.resize(Length);
    for (int rank = 0; RankData & row : rows) row.rank = ++rank;
    return rows;
}

void Ranking::Show(UILeaderboardView& view, const std::optional<LeaderboardData>& data, int ownScore) {
    // Without a list there is nothing to place the player in, so the own row shows no rank.
    const bool received = data && data->listRankData;
    std::vector<RankData> rows = received ? Merge(*data->listRankData, ownScore) : std::vector<RankData>{};
    // A pointer into rows, so it must be read before they are moved into the view.
    const RankData* own = FindOwnRow(rows);
    view.userLeaderboard->ShowOwn(own ? std::optional(own->rank) : std::nullopt, ownScore, Length);
    view.ShowRows(std::move(rows), received);
}

int Ranking::OwnStars() {
    return static_cast<int>(ItemController::Amount(EItem::StarTotalRank));
}

int Ranking::PageIndex(std::string_view prefabName) {
    for (const LobbyUIData& row : Tables().LobbyUI.Values())
        if (row.PrefabName == prefabName) return row.Id;
    return -1;
}

}  // namespace Orvane::UI
