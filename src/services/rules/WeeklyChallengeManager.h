#pragma once

#include <memory>
#include <optional>

#include "engine/core/Task.h"
#include "services/common/ServerTime.h"
#include "services/screens/Singleton.h"

namespace Orvane {

struct UserWeeklyChallengeData;
struct WeeklyChallengeInfoData;

/// The week of the weekly challenge, by the server's clock.
class WeeklyChallengeManager : public Common::Singleton<WeeklyChallengeManager> {
public:
    /// Null before the records have loaded.
    std::shared_ptr<UserWeeklyChallengeData> GetWeeklyChallengeData() const;
    /// -1 while no week is known.
    int ChallengeId() const;

    /// Asks the server for the week; null without an answer or a row for it.
    Task<const WeeklyChallengeInfoData*> LoadWeeklyChallenge();
    /// The same, and starts the record and the points anew if the week has changed.
    Task<> CheckWeeklyChallenge();
    /// Whether a week is known and still running.
    bool HasWeeklyChallengeData() const;

    /// The device's UTC time until the server has answered.
    DateTime GetServerTime() const { return _serverTime ? _serverTime->GetServerTime() : Clock::UtcNow(); }
    TimeSpan GetChallengeRemainTime() const { return _weeklyEndChallengeDateTime.DateTime() - GetServerTime(); }

private:
    std::optional<ServerTime> _serverTime;
    Brel::SecureDateTime _weeklyEndChallengeDateTime;
};

}  // namespace Orvane
