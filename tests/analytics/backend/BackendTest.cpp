/*
 * Checks the cloud functions, the remote configuration and the dependency check against a
 * simulated backend. The tests plant replies, failures, stalls and clock times through the
 * fixture, run a call to its end with Await, and compare its result or the recorded requests. Much
 * of it concerns bad input: a bad row is dropped, a bad week is replaced by the device's own, and
 * a bad leaderboard reply becomes an error.
 */
#include <gmock/gmock.h>

#include "analytics/backend/FirebaseCore.h"
#include "analytics/backend/FirebaseFunctionManager.h"
#include "analytics/backend/RemoteConfigManager.h"
#include "engine/core/Wait.h"
#include "platform/Backend.h"
#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "services/records/PlayerOptions.h"
#include "services/records/PlayerRecords.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

using namespace testing;

class BackendTest : public PlayerTest {
protected:
    static FirebaseFunctionManager& Functions() { return FirebaseFunctionManager::Instance(); }
};

// The second record is sent with the empty-user flag set. Had it counted, the 999 would show up in
// the list, which must hold just the row of the first.
TEST_F(BackendTest, OnlyAPlayerWithADeviceIdIsRanked) {
    Await(Functions().RecordDailyChallengeLeaderboard(120, 31.5f));
    PlayerOptions::UUIDEmptyUser.Set(true);
    Await(Functions().RecordDailyChallengeLeaderboard(999, 1));
    EXPECT_THAT(Await(Functions().GetLeaderboardDailyChallenge()).listRankData,
                Optional(ElementsAre(FieldsAre(1, StartsWith("Guest_"), PlayerId, 120, 31.5f))));
}

TEST_F(BackendTest, ARecordSendsItsFieldsAsTextsInTheirOrder) {
    const auto stars = ItemModelFactory::CreateOrGet(EItem::StarTotalRank);
    // Brings the total to exactly 4294967301, whatever the player had before. The score is
    // expected as "5", which is what remains of that number in its low 32 bits.
    stars->Add((std::int64_t{1} << 32) + 5 - stars->Amount());
    Await(Functions().RecordLeaderboard());
    Await(Functions().RecordDailyChallengeLeaderboard(120, 31.5f));
    Await(Functions().RecordEndlessLeaderboard(42));
    const std::string player = GameService::Session().PlayerId, nick = GameService::UserData().nickName.Value();
    std::vector<std::string> bodies;
    // Whole bodies are compared as dumped text, so a number sent in place of a text, or fields in
    // another order, fails the test.
    for (const auto& call : Recorded().functionCalls) bodies.push_back(call.function + " " + call.body.Dump());
    const auto body = [&](const char* function, const Json& fields) {
        return std::string(function) + " " + fields.Dump();
    };
    EXPECT_THAT(
        bodies,
        ElementsAre(
            body("onRecordLeaderboard", Json::Object({{"playerId", player}, {"score", "5"}, {"nickName", nick}})),
            body("onRecordDailyChallenge",
                 Json::Object({{"playerId", player}, {"score", "120"}, {"clearTime", "31.5"}, {"nickName", nick}})),
            body("onRecordEndlessLeaderboard",
                 Json::Object({{"playerId", player}, {"score", "42"}, {"nickName", nick}}))));
}

// Of the seven rows, the first and the last fit. Between them stand a score of 2 to the power of
// 40, a score that is a word, a bare text, a null and a name of 1048576 characters. With a good
// row at the end, a reader that gave up at the first bad one would miss the score of 5.
TEST_F(BackendTest, ARowThatDoesNotFitIsLeftOutAndTheOthersAreShown) {
    const auto row = [](Json score, std::string name = "A") {
        return Json::Object({{"rank", 1}, {"nickName", name}, {"playerId", "a"}, {"score", score}, {"clearTime", 2.5}});
    };
    const std::string now = Clock::UtcNow().ToString("o");
    const Json rows = Json::Array({row(7), row(std::int64_t{1} << 40), row("many"), Json("x"), Json(),
                                   row(6, std::string(1 << 20, 'W')), row(5)});
    for (const char* function : {"onGetLeaderboard", "onGetEndlessLeaderboard", "onGetLeaderboardDailyChallenge"})
        Switches().functionReplies[function] =
            Json::Object({{"listRankData", rows}, {"remainTime", now}, {"serverTime", now}});
    // The three reads share one signature, so pointers to members run the same check on each of
    // them.
    for (const auto read : {&FirebaseFunctionManager::GetLeaderboard, &FirebaseFunctionManager::GetEndlessLeaderboard,
                            &FirebaseFunctionManager::GetLeaderboardDailyChallenge})
        EXPECT_THAT(Await((Functions().*read)()).listRankData,
                    Optional(ElementsAre(Field(&RankData::score, 7), Field(&RankData::score, 5))));
}

// One thing is impossible in each of the first three replies: the server's time, the end of the
// week, or an index too large for 32 bits. Each must give the week of the test clock, the 10th,
// ending on 9 March 2026.
TEST_F(BackendTest, AWeekThatCannotBeNowGivesWayToTheDevicesWeek) {
    const std::string now = Clock::UtcNow().ToString("o"), never = "9999-12-31T00:00:00.0000000Z";
    for (const Json& reply : {Json::Object({{"serverTime", never}, {"weeklyIndex", 3}, {"endTime", never}}),
                              Json::Object({{"serverTime", now}, {"weeklyIndex", 3}, {"endTime", never}}),
                              Json::Object({{"serverTime", now}, {"weeklyIndex", std::int64_t{1} << 40}})}) {
        Switches().functionReplies["onGetWeeklyChallengeDate"] = reply;
        EXPECT_THAT(Await(Functions().GetWeeklyIndexData()), Optional(FieldsAre(_, 10, DateTime(2026, 3, 9))));
    }
    // A plausible reply is believed. Without this check, code that ignored the server altogether
    // would pass the loop above.
    Switches().functionReplies["onGetWeeklyChallengeDate"] =
        Json::Object({{"serverTime", now}, {"weeklyIndex", 3}, {"endTime", now}});
    EXPECT_THAT(Await(Functions().GetWeeklyIndexData()), Optional(FieldsAre(_, 3, _)));
}

// Unlike a bad row, a fault in the reply as a whole is not skipped over. A null, a text, a time
// that is no time, either time in the year 9999 and a list that is a number must all surface as
// the same error code.
TEST_F(BackendTest, AnUnusableReplyIsAnErrorWithItsCode) {
    const std::string now = Clock::UtcNow().ToString("o"), never = "9999-12-31T00:00:00.0000000Z";
    for (const Json& reply : {Json(), Json("busy"), Json::Object({{"serverTime", "soon"}}),
                              Json::Object({{"serverTime", never}, {"remainTime", now}}),
                              Json::Object({{"serverTime", now}, {"remainTime", never}}),
                              Json::Object({{"serverTime", now}, {"remainTime", now}, {"listRankData", 3}})}) {
        Switches().functionReplies["onGetLeaderboard"] = reply;
        EXPECT_THAT([] { Await(Functions().GetLeaderboard()); },
                    Throws<FirebaseFunctionException>(
                        Field(&FirebaseFunctionException::ErrorCode, GameErrorCode::CANT_RECEIVE_FIRBASE_FUNCTION)));
    }
}

TEST_F(BackendTest, OfflineTheWeekEndsOnTheDevicesNextMonday) {
    SetOnline(false);
    // In March 2026 the 4th is a Wednesday, the 8th a Sunday and the 9th a Monday. The first two
    // belong to week 10, which ends on the 9th. The Monday itself already opens week 11 and ends
    // on the 16th, not on its own date.
    for (const auto& [day, endDay, week] : {std::tuple{4, 9, 10}, {8, 9, 10}, {9, 16, 11}}) {
        TestClock().SetUtcNow({2026, 3, day, 15, 0, 0, DateTimeKind::Utc});
        EXPECT_THAT(Await(Functions().GetWeeklyIndexData()), Optional(FieldsAre(_, week, DateTime(2026, 3, endDay))));
    }
}

TEST_F(BackendTest, TheRequiredVersionIsFreshAtTheFirstReadAndFollowsUpdates) {
    Desktop().PublishRemoteValue("update_version", "1.2.0");
    EXPECT_EQ(Await(Functions().RequiredVersion()), "1.2.0");
    // Published while the game runs. The second read must give the new value without a restart or
    // another initialisation.
    Desktop().PublishRemoteValue("update_version", "1.3.0");
    StepSeconds(1);
    EXPECT_EQ(Await(Functions().RequiredVersion()), "1.3.0");
}

TEST_F(BackendTest, RemoteValuesCountOnceFetchedOnceAndAFailedFetchKeepsThoseOfBefore) {
    const auto required = [] { return RemoteConfigManager::GetString(RemoteConfigKey::UPDATE_VERSION); };
    Desktop().PublishRemoteValue("update_version", "1.2.0");
    // Published is not yet fetched: the value can be read only after the initialisation below.
    EXPECT_EQ(required(), "");
    Await(RemoteConfigManager::InitializeAsync());
    EXPECT_EQ(required(), "1.2.0");

    // Once initialised it does not fetch again, so a configuration that stalls keeps nobody waiting.
    Stall(Platform::Facility::RemoteConfig);
    EXPECT_TRUE(RemoteConfigManager::InitializeAsync().IsDone());

    // A restart makes the next initialisation fetch again. That fetch fails, so 1.3.0 stays unseen
    // and the 1.2.0 kept from the run before is still read.
    Restart();
    Fail(Platform::Facility::RemoteConfig);
    Desktop().PublishRemoteValue("update_version", "1.3.0");
    Await(RemoteConfigManager::InitializeAsync());
    EXPECT_EQ(required(), "1.2.0");
    EXPECT_TRUE(WasLogged("FetchComplete was unsuccessful\nLastFetchStatus: Failure", LogLevel::Error));
}

TEST_F(BackendTest, ADependencyCheckThatThrowsLeavesNobodyWaiting) {
    struct Broken : Platform::IBackend {
        Task<Platform::BackendStatus> CheckDependencies() override {
            // Lets a frame pass first, so the exception comes while the caller is already waiting
            // rather than at the call itself.
            co_await NextFrame();
            throw Platform::BackendError("broken");
        }
        // A text that must not come back: the call below has to end with null, without this reply
        // and without hanging on the failed check.
        Task<Json> Call(std::string, Json, std::string) override { co_return "unexpected"; }
        void LogEvent(std::string_view, const Json&) override {}
    };
    Service<Platform::IBackend>::Emplace<Broken>();
    EXPECT_THROW(Await(FirebaseCore::CrashlyticsInit()), Platform::BackendError);
    EXPECT_TRUE(Await(FirebaseCore::CallFunction("onGetLeaderboard")).IsNull());
}

}  // namespace
}  // namespace Orvane
