/*
 * Sends the player's scores to the backend's functions, and reads the rankings and the weekly
 * period back. Scores go through Record, which ignores the reply; rankings go through Read, which
 * throws once ReadBoard has logged why a reply is of no use. FirebaseCore::CallFunction turns its
 * failures into null or no value, so both work from what came back and need no catch around the
 * call. A reply's times must pass ServerTime::CouldBeNow; the weekly period then has the device's
 * clock to fall back on, a ranking has nothing.
 */
#include "analytics/backend/FirebaseFunctionManager.h"

#include "analytics/backend/FirebaseCore.h"
#include "analytics/backend/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "services/common/ServerTime.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/records/PlayerOptions.h"
#include "services/records/PlayerRecords.h"

namespace Orvane {
namespace {

// Names the inherited fields for the JSON mapping; GetWeeklyIndexData hands on only the
// WeeklyPeriod part.
struct WeeklyIndexData : WeeklyPeriod {
    ORVANE_DESCRIBE(WeeklyIndexData, serverTime, weeklyIndex, endTime)
};

Task<> Record(std::string function, int score, std::optional<float> clearTime = {}) {
    if (PlayerOptions::UUIDEmptyUser.Get()) co_return;
    Json body = Json::Object({{"playerId", GameService::Session().PlayerId}, {"score", ToString(score)}});
    // Numbers travel as text, and the key is left out altogether for a ranking that has no clear
    // time.
    if (clearTime) body["clearTime"] = ToString(*clearTime);
    body["nickName"] = GameService::UserData().nickName.Value();
    co_await FirebaseCore::CallFunction(std::move(function), std::move(body));
}

// The times are mapped apart from the rows, so that a malformed row cannot fail the mapping of the
// whole reply.
struct LeaderboardPeriod {
    DateTime remainTime;
    DateTime serverTime;
    ORVANE_DESCRIBE(LeaderboardPeriod, remainTime, serverTime)
};

/// Every player of a backend writes its rows, so one row that does not fit is left out and the others are shown. The
/// times come from the backend alone, and the reply is of no use when they cannot be the present.
std::optional<LeaderboardData> ReadBoard(std::string_view function, const Json& reply) {
    try {
        if (!reply.IsObject()) throw JsonError("The reply is not an object");
        const auto period = FromJson<LeaderboardPeriod>(reply);
        if (!ServerTime::CouldBeNow(period.serverTime) || !ServerTime::CouldBeNow(period.remainTime))
            throw JsonError("The ranking's times cannot be now: " + period.serverTime.ToString("o") + ", " +
                            period.remainTime.ToString("o"));
        LeaderboardData board{.remainTime = period.remainTime, .serverTime = period.serverTime};
        const Json* rows = JsonDetail::FindMember(reply, "listRankData");
        // A missing or null list returns with listRankData unset; past this point even a list
        // without rows gives a present, empty vector.
        if (!rows || rows->IsNull()) return board;
        board.listRankData.emplace();
        for (int index = 0; const Json& row : JsonDetail::ElementsOf(*rows)) {
            try {
                if (!row.IsObject()) throw JsonError("expected an object");
                auto rank = FromJson<RankData>(row);
                // No player of the game has a longer name; a row with one was written around it.
                if (Strings::Utf16Length(rank.nickName) > RecordBounds::NicknameUnits)
                    throw JsonError("nickName: longer than any that the game gives");
                board.listRankData->push_back(std::move(rank));
            } catch (const JsonError& error) {
                Log::Error(Format("{0}: listRankData[{1}] is left out: {2}", function, index, error.what()));
            }
            // Counts the rows left out as well, so the logged index is the place in the reply: if
            // the second of three rows fails, the log says 1 and the board holds two rows.
            ++index;
        }
        return board;
    } catch (const JsonError& error) {
        Log::Error(Format("{0}: {1}", function, error.what()));
    }
    return std::nullopt;
}

Task<LeaderboardData> Read(std::string function) {
    // The name is copied into the call, not moved, because ReadBoard and the exception's message
    // still need it.
    auto board = ReadBoard(function, co_await FirebaseCore::CallFunction(function));
    if (!board)
        throw FirebaseFunctionException(GameErrorCode::CANT_RECEIVE_FIRBASE_FUNCTION, function + ": no usable reply");
    co_return std::move(*board);
}

WeeklyPeriod WeekOfDevice() {
    const DateTime now = Clock::UtcNow();
    // Days until the next Monday, from 1 to 7: a Wednesday, as day 3, gives 5, and a Monday gives
    // 7, not 0, so the end always lies ahead of now.
    const int daysToMonday = now.DayOfWeek() == DayOfWeek::Sunday ? 1 : 8 - static_cast<int>(now.DayOfWeek());
    const DateTime end = now.Date().AddDays(daysToMonday);
    // The index is taken from the Sunday that closes the week, so all seven days share it even
    // when a new year begins between them.
    return {.serverTime = now, .weeklyIndex = end.AddDays(-1).WeekOfYear(), .endTime = end};
}

}  // namespace

Task<> FirebaseFunctionManager::RecordLeaderboard() {
    return Record("onRecordLeaderboard", static_cast<int>(ItemController::Amount(EItem::StarTotalRank)));
}

Task<> FirebaseFunctionManager::RecordDailyChallengeLeaderboard(int score, float clearTime) {
    return Record("onRecordDailyChallenge", score, clearTime);
}

Task<> FirebaseFunctionManager::RecordEndlessLeaderboard(int bestScore) {
    return Record("onRecordEndlessLeaderboard", bestScore);
}

Task<LeaderboardData> FirebaseFunctionManager::GetLeaderboard() {
    return Read("onGetLeaderboard");
}

Task<LeaderboardData> FirebaseFunctionManager::GetEndlessLeaderboard() {
    return Read("onGetEndlessLeaderboard");
}

Task<LeaderboardData> FirebaseFunctionManager::GetLeaderboardDailyChallenge() {
    return Read("onGetLeaderboardDailyChallenge");
}

Task<std::optional<WeeklyPeriod>> FirebaseFunctionManager::GetWeeklyIndexData() {
    const auto reply = co_await FirebaseCore::CallFunction<WeeklyIndexData>("onGetWeeklyChallengeDate");
    if (reply && ServerTime::CouldBeNow(reply->serverTime) && ServerTime::CouldBeNow(reply->endTime))
        co_return WeeklyPeriod(*reply);
    if (reply) Log::Error("onGetWeeklyChallengeDate: the week's times cannot be now");
    co_return WeekOfDevice();
}

Task<std::string> FirebaseFunctionManager::RequiredVersion() {
    try {
        co_await RemoteConfigManager::InitializeAsync();
    } catch (const std::exception&) {
        // A failed start must not stop the version check: the manager then stays uninitialised and
        // GetString answers with an empty string.
        Log::Exception();
    }
    co_return RemoteConfigManager::GetString(RemoteConfigKey::UPDATE_VERSION);
}

}  // namespace Orvane
