#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Describe.h"
#include "services/flow/FlowInterfaces.h"
#include "services/screens/Singleton.h"

namespace Orvane {

struct RankData {
    int rank = 0;
    std::string nickName;
    std::string playerId;
    int score = 0;
    float clearTime = 0;  ///< Of a daily challenge.
    ORVANE_DESCRIBE(RankData, rank, nickName, playerId, score, clearTime)
};

struct LeaderboardData {
    /// Absent when the reply holds no list at all, which is not the same as an empty ranking.
    std::optional<std::vector<RankData>> listRankData;
    DateTime remainTime;  ///< When the ranking's period ends.
    DateTime serverTime;
    ORVANE_DESCRIBE(LeaderboardData, listRankData, remainTime, serverTime)
};

class FirebaseFunctionException : public std::runtime_error {
public:
    explicit FirebaseFunctionException(GameErrorCode code, const std::string& message = {})
        : std::runtime_error(message), ErrorCode(code) {}

    GameErrorCode ErrorCode;
};

/// The game's cloud functions: three rankings and the weekly period.
class FirebaseFunctionManager final : public Common::Singleton<FirebaseFunctionManager>, public IGameBackend {
public:
    /// These never fail, and record nothing for a player whose id was invented on the device.
    Task<> RecordLeaderboard() override;
    Task<> RecordDailyChallengeLeaderboard(int score, float clearTime) override;
    Task<> RecordEndlessLeaderboard(int bestScore) override;

    /// These throw FirebaseFunctionException when no usable reply comes.
    Task<LeaderboardData> GetLeaderboard();
    Task<LeaderboardData> GetEndlessLeaderboard();
    Task<LeaderboardData> GetLeaderboardDailyChallenge();

    /// Always answers: without a reply, with the week that the device's clock is in.
    Task<std::optional<WeeklyPeriod>> GetWeeklyIndexData() override;
    Task<std::string> RequiredVersion() override;
};

}  // namespace Orvane
