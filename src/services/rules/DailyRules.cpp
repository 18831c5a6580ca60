#include "services/rules/DailyRules.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/JsonMapping.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Web.h"
#include "services/common/CommonStaticValue.h"
#include "services/common/ServerTime.h"
#include "services/flow/GameService.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

constexpr std::string_view AccessTimeKey = "CurrentAccessTime";
constexpr float TimeRequestSeconds = 10;
/// A failed request is asked again after this, and each further failure doubles the wait up to the longest.
constexpr double FirstRetrySeconds = 10, LongestRetrySeconds = 600;
/// How far the game's time can fall back while the device moves between zones: twice the widest span of offsets, as
/// the stored time carries the offset once and its reading adds it again.
constexpr int ZoneShiftDays = 3;

struct TimeApiResponse {
    std::string datetime;
    ORVANE_DESCRIBE(TimeApiResponse, datetime)
};

struct AccessTimeRefresh {
    Task<> running;
    double retryWait = 0;
    double nextRequestAt = 0;
    /// The texts that have been logged, so that a bad one is not logged in every frame.
    std::string reportedText;
    DateTime reportedClaim;
};

/// The stored text is a local clock reading although it ends in "Z", so it is read back as it stands. One that cannot
/// be a present time was stored from a lying answer; trusted, it would keep the calendar on its day for good.
std::optional<DateTime> StoredAccessTime() {
    const std::string text = Prefs::GetString(AccessTimeKey);
    const auto time = DateTime::TryParseRoundTrip(text);
    if (time && ServerTime::CouldBeNow(*time)) return time;
    if (std::string& reported = Global<AccessTimeRefresh>().reportedText; !text.empty() && reported != text) {
        Log::Info("Time Error");
        reported = text;
    }
    return std::nullopt;
}

Task<> RefreshAccessTime() {
    const auto now = co_await TimeService::RequestUtcNow();
    AccessTimeRefresh& refresh = Global<AccessTimeRefresh>();
    if (now) {
        Prefs::SetString(AccessTimeKey, now->ToLocalTime().WithKind(DateTimeKind::Utc).ToString("o"));
        refresh.retryWait = 0;
        co_return;
    }
    refresh.retryWait = std::clamp(refresh.retryWait * 2, FirstRetrySeconds, LongestRetrySeconds);
    refresh.nextRequestAt = Time::Unscaled() + refresh.retryWait;
}

/// The whole days from the day of the last reward until now; none without a record.
std::optional<int> DaysSinceReward() {
    const auto record = DataStorageManager::Instance().FindValue<UserDailyRewardData>();
    if (!record) return std::nullopt;
    const DateTime now = DailyRewardUtils::GetUserLocalTime();
    DateTime claimed = record->lastRewardedDateTime.DateTime().Date();
    // No honest clock gives a claim days ahead of the present: it is damage, and counts as no claim.
    if (now != DateTime::MinValue() && claimed > now.AddDays(ZoneShiftDays)) {
        if (DateTime& reported = Global<AccessTimeRefresh>().reportedClaim; reported != claimed) {
            Log::Warning(Format("The last attendance reward is dated {0}, after the present; it is taken as none.",
                                claimed.ToString("o")));
            reported = claimed;
        }
        claimed = UserDailyRewardData().lastRewardedDateTime.DateTime();
    }
    return (now - claimed).Days();
}

}  // namespace

Task<std::optional<DateTime>> TimeService::RequestUtcNow() {
    auto& web = Service<Platform::IWeb>::Get();
    try {
        const Platform::WebResponse reply = co_await web.Get(
            {.url = web.TimeAddress() + "/api/timezone/Etc/UTC", .timeoutSeconds = TimeRequestSeconds});
        if (reply.IsSuccess()) {
            const std::string text = FromJson<TimeApiResponse>(Json::Parse(reply.body)).datetime;
            const DateTime now = DateTime::Parse(text).ToUniversalTime();
            if (ServerTime::CouldBeNow(now)) co_return now;
            Log::Info("The time service gives a time that cannot be the present: " + text);
        }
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
    AccessTimeRefresh& refresh = Global<AccessTimeRefresh>();
    if (refresh.running.IsDone() && Time::Unscaled() >= refresh.nextRequestAt) refresh.running = RefreshAccessTime();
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
