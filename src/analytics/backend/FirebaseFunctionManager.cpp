#include "analytics/backend/FirebaseFunctionManager.h"

#include "analytics/backend/FirebaseCore.h"
#include "analytics/backend/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/records/PlayerOptions.h"
#include "services/records/PlayerRecords.h"

namespace Orvane {
namespace {

struct WeeklyIndexData : WeeklyPeriod {
    ORVANE_DESCRIBE(WeeklyIndexData, serverTime, weeklyIndex, endTime)
};

Task<> Record(std::string function, int score, std::optional<float> clearTime = {}) {
    if (PlayerOptions::UUIDEmptyUser.Get()) co_return;
    Json body = Json::Object({{"playerId", GameService::Session().PlayerId}, {"score", ToString(score)}});
    if (clearTime) body["clearTime"] = ToString(*clearTime);
    body["nickName"] = GameService::UserData().nickName.Value();
    co_await FirebaseCore::CallFunction(std::move(function), std::move(body));
}

Task<LeaderboardData> Read(std::string function) {
    auto board = co_await FirebaseCore::CallFunction<LeaderboardData>(std::move(function));
    if (!board) throw FirebaseFunctionException(GameErrorCode::CANT_RECEIVE_FIRBASE_FUNCTION);
    co_return std::move(*board);
}

WeeklyPeriod WeekOfDevice() {
    const DateTime now = Clock::UtcNow();
    const int daysToMonday = now.DayOfWeek() == DayOfWeek::Sunday ? 1 : 8 - static_cast<int>(now.DayOfWeek());
    const DateTime end = now.Date().AddDays(daysToMonday);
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
    co_return reply ? WeeklyPeriod(*reply) : WeekOfDevice();
}

Task<std::string> FirebaseFunctionManager::RequiredVersion() {
    try {
        co_await RemoteConfigManager::InitializeAsync();
    } catch (const std::exception&) {
        Log::Exception();
    }
    co_return RemoteConfigManager::GetString(RemoteConfigKey::UPDATE_VERSION);
}

}  // namespace Orvane
