#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "analytics/backend/FirebaseFunctionManager.h"
#include "foundation/secure/SecureValues.h"

namespace Orvane::UI {

class UILeaderboardView;

/// Spaces out the requests for a ranking, and covers the screen while one runs.
class RankingFetcher {
public:
    /// For ten minutes from the start of the last request, whether or not that succeeded.
    bool IsFresh() const;
    void Expire() { _lastReceiveTime = DateTime::MinValue(); }
    bool IsFetching() const { return _fetching; }

    /// Runs `request` behind the cover, and logs its failure.
    Task<> Fetch(std::function<Task<>()> request);

private:
    Brel::SecureDateTime _lastReceiveTime{DateTime::MinValue()};
    bool _fetching = false;
};

namespace Ranking {

inline constexpr int Length = 200;

/// The server's rows with the player's present score and name in them, sorted, cut to `Length` and numbered. The player
/// comes last among equal scores.
std::vector<RankData> Merge(std::vector<RankData> rows, int ownScore);
/// Null when the player is not among them.
RankData* FindOwnRow(std::vector<RankData>& rows);
/// Fills the list and the own row with the merged ranking.
void Show(UILeaderboardView& view, const std::optional<LeaderboardData>& data, int ownScore);
int OwnStars();

/// The index of the lobby page that is made from `prefabName`; -1 when there is none.
int PageIndex(std::string_view prefabName);

}  // namespace Ranking
}  // namespace Orvane::UI
