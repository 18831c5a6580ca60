#include "services/rules/DailyRules.h"

#include "engine/core/JsonMapping.h"
#include "engine/core/Service.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Web.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

constexpr std::string_view AccessTimeKey = "CurrentAccessTime";
constexpr float TimeRequestSeconds = 10;

struct TimeApiResponse {
    std::string datetime;
    ORVANE_DESCRIBE(TimeApiResponse, datetime)
};

struct AccessTimeRefresh {
    Task<> running;
};

/// The stored text is a local clock reading although it ends in "Z", so it is read back as it stands.
std::optional<DateTime> StoredAccessTime() {
    const std::string text = Prefs::GetString(AccessTimeKey);
    const auto time = DateTime::TryParseRoundTrip(text);
    if (!time && !text.empty()) Log::Info("Time Error");
    return time;
}

Task<> RefreshAccessTime() {
    if (const auto now = co_await TimeService::RequestUtcNow())
        Prefs::SetString(AccessTimeKey, now->ToLocalTime().WithKind(DateTimeKind::Utc).ToString("o"));
}

/// The whole days from the day of the last reward until now; none without a record.
std::optional<int> DaysSinceReward() {
    const auto record = DataStorageManager::Instance().FindValue<UserDailyRewardData>();
    if (!record) return std::nullopt;
    return (DailyRewardUtils::GetUserLocalTime() - record->lastRewardedDateTime.DateTime().Date()).Days();
}

}  // namespace

Task<std::optional<DateTime>> TimeService::RequestUtcNow() {
    auto& web = Service<Platform::IWeb>::Get();
    try {
        const Platform::WebResponse reply = co_await web.Get(
            {.url = web.TimeAddress() + "/api/timezone/Etc/UTC", .timeoutSeconds = TimeRequestSeconds});
        if (reply.IsSuccess())
            co_return DateTime::Parse(FromJson<TimeApiResponse>(Json::Parse(reply.body)).datetime).ToUniversalTime();
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
    co_return std::nullopt;
}

bool DailyRewardUtils::IsCanLimitLevel() {
    return GameService::UserInfo::StageLevel() >= CommonStaticValue::GetLevelUnlockDailyReward();
}

bool DailyRewardUtils::IsCanDailyReward() {
    return DaysSinceReward() >= 1;
}

bool DailyRewardUtils::IsSerialDailyReward() {
    return DaysSinceReward() == 1;
}

DateTime DailyRewardUtils::GetUserLocalTime() {
    if (Service<Platform::IDevice>::Get().InternetReachability() == Platform::Reachability::NotReachable)
        return DateTime::MinValue();
    TryGetServerTime();
    return StoredAccessTime().value_or(DateTime::MinValue()).WithKind(DateTimeKind::Local);
}

void DailyRewardUtils::TryGetServerTime() {
    if (const auto stored = StoredAccessTime(); stored && stored->Date() == Clock::Today()) return;
    if (Task<>& refresh = Global<AccessTimeRefresh>().running; refresh.IsDone()) refresh = RefreshAccessTime();
}

int DailyChallengeUtils::ReachedRewardId(int score) {
    int reached = 0;
    for (const DailyChallengeRewardData& row : Tables().DailyChallengeReward.Values()) {
        if (row.Score > score) break;
        reached = row.Id;
    }
    return reached;
}

bool DailyChallengeUtils::HasReceiveRewardList() {
    const auto record = DataStorageManager::Instance().FindValue<UserDailyChallengeData>();
    return record && record->rewardIndex < ReachedRewardId(record->score);
}

}  // namespace Orvane
