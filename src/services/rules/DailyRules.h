#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"

namespace Orvane {

/// The public time service.
namespace TimeService {

/// The present in UTC; none when the service does not answer, or not with a time that can be the present.
Task<std::optional<DateTime>> RequestUtcNow();

}  // namespace TimeService

/// The attendance reward's calendar. It goes by the time service, so setting the device's clock gains nothing.
namespace DailyRewardUtils {

bool IsCanLimitLevel();
bool IsCanDailyReward();
/// Whether today is the day after the last reward.
bool IsSerialDailyReward();
/// The local time as it was last fetched; the smallest date while offline or before the first answer.
DateTime GetUserLocalTime();
/// Fetches the time in the background, at most once a day. After a request that fails, the next waits, each time twice
/// as long.
void TryGetServerTime();

}  // namespace DailyRewardUtils

namespace DailyChallengeUtils {

/// The id of the last reward row that `score` reaches; 0 for none.
int ReachedRewardId(int score);
/// Whether the day's score has reached a reward that is not yet claimed.
bool HasReceiveRewardList();

}  // namespace DailyChallengeUtils
}  // namespace Orvane
