/*
 * Drives the backend, cloud files, remote config and crash log through their service interfaces
 * and checks what comes back. Call sends a named function with a JSON body and waits for the
 * reply; Record and Rows build on it to store a score and read a board, so a test reads as calls
 * followed by expected rows. Restart separates what was stored from what was merely in memory, and
 * SetOnline, Stall and Mend change how services answer. Midnight and the week's end are reached by
 * moving the test clock.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/SignIn.h"
#include "platform/desktop/EmbeddedBackend.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Platform {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BackendTest : public PlatformTest {
protected:
    static ICloudFiles& Cloud() { return Service<ICloudFiles>::Get(); }
    static IRemoteConfig& Config() { return Service<IRemoteConfig>::Get(); }
    // Blocks until the reply is there. A failed call comes out of Await as a BackendError, which
    // the tests of bad calls rely on.
    static Json Call(const std::string& function, Json body = {}) {
        return Await(Service<IBackend>::Get().Call(function, std::move(body)));
    }
    // Score and clear time travel as text, so a test can also send what is no number, such as
    // "many" or "NaN".
    static void Record(const std::string& function, const std::string& player, const std::string& score,
                       const std::string& clearTime = "0", const std::string& nickname = "Nick") {
        Call(function,
             Json::Object({{"playerId", player}, {"score", score}, {"clearTime", clearTime}, {"nickName", nickname}}));
    }
    /// "rank player score" of each row.
    static std::vector<std::string> Rows(const std::string& function) {
        // Kept in a variable because a range-for before C++23 does not keep alive a temporary that
        // its range is reached through.
        const Json reply = Call(function);
        std::vector<std::string> rows;
        for (const Json& row : reply.At("listRankData").Elements())
            rows.push_back(
                fmt::format("{} {} {}", row["rank"].AsInt(), row["playerId"].AsString(), row["score"].AsInt()));
        return rows;
    }
    // Gives 0 for a task that succeeds. Exceptions other than CloudFileError pass through and fail
    // the test.
    template <class T>
    static int ErrorCode(Task<T> task) {
        try {
            Await(std::move(task));
            return 0;
        } catch (const CloudFileError& error) {
            return error.Code();
        }
    }
};

// Both players end at 30, and b stands first, having reached it before a. The later 4 from b
// leaves the score alone but still brings the new name.
TEST_F(BackendTest, BoardsKeepEachPlayersBestAndLatestName) {
    EXPECT_THAT(Rows("onGetLeaderboard"), IsEmpty());
    Record("onRecordLeaderboard", "a", "9");
    Record("onRecordLeaderboard", "b", "30");
    Record("onRecordLeaderboard", "a", "30");
    // The quote and the SQL behind it must be stored as plain text and come back character for
    // character.
    Record("onRecordLeaderboard", "b", "4", "0", "'); DROP TABLE scores; --");
    Record("onRecordEndlessLeaderboard", "c", "100");
    Restart();

    EXPECT_THAT(Rows("onGetLeaderboard"), ElementsAre("1 b 30", "2 a 30"));
    EXPECT_EQ(Call("onGetLeaderboard")["listRankData"].At(0)["nickName"], Json("'); DROP TABLE scores; --"));
    EXPECT_THAT(Rows("onGetEndlessLeaderboard"), ElementsAre("1 c 100"));
}

// Of the three tries by "fast" at 50, the 99.25 must count: it beats the 100.5 of "slow", where
// the last try, 130, would not. "low" comes last despite its time of 1, since score goes first.
TEST_F(BackendTest, TheDailyBoardRanksByScoreThenTimeAndEndsAtMidnight) {
    Record("onRecordDailyChallenge", "slow", "50", "100.5");
    Record("onRecordDailyChallenge", "low", "49", "1");
    Record("onRecordDailyChallenge", "fast", "50", "120");
    Record("onRecordDailyChallenge", "fast", "50", "99.25");
    Record("onRecordDailyChallenge", "fast", "50", "130");
    EXPECT_THAT(Rows("onGetLeaderboardDailyChallenge"), ElementsAre("1 fast 50", "2 slow 50", "3 low 49"));
    // Despite its name, remainTime holds the moment at which the day ends, not a length of time.
    EXPECT_EQ(DateTime::Parse(Call("onGetLeaderboardDailyChallenge")["remainTime"].AsString()), DateTime(2026, 3, 5));

    // This crosses midnight, so the 2 stands alone although the same player had 50 the day before.
    TestClock().Advance(TimeSpan::FromHours(12));
    Record("onRecordDailyChallenge", "slow", "2", "1");
    EXPECT_THAT(Rows("onGetLeaderboardDailyChallenge"), ElementsAre("1 slow 2"));
}

// With scores 1 to 201, score s has rank 202 - s. A board cut at 200 rows therefore ends with
// score 2, and one cut at 50 rows with score 152.
TEST_F(BackendTest, BoardsAndEventsAreBounded) {
    for (int i = 1; i <= 201; ++i)
        for (const char* function : {"onRecordLeaderboard", "onRecordDailyChallenge"})
            Record(function, std::to_string(i), std::to_string(i));
    EXPECT_EQ(Rows("onGetLeaderboard").back(), "200 2 2");
    EXPECT_EQ(Rows("onGetLeaderboardDailyChallenge").back(), "50 152 152");

    // Runs once more than the limit, so the event with n = 0 is pushed out and n = 1 becomes the
    // oldest.
    for (int i = 0; i <= EmbeddedBackend::StoredEventLimit; ++i)
        ASSERT_EQ(Call("gcf_event_log", Json::Object({{"n", i}})).AsString(), "ok");
    const auto events = Desktop().StoredEvents();
    EXPECT_EQ(events.size(), EmbeddedBackend::StoredEventLimit);
    EXPECT_EQ(events.front()["n"].AsInt(), 1);
}

// The cases are a Wednesday, the last minute of a Sunday, the first of a Monday, and a Tuesday in
// December that already belongs to ISO week 1 of the next year.
TEST_F(BackendTest, TheWeekEndsNextMonday) {
    const struct {
        DateTime now, end;
        int index;
    } cases[] = {{{2026, 3, 4, 15}, {2026, 3, 9}, 10},
                 {{2026, 3, 8, 23, 59}, {2026, 3, 9}, 10},
                 {{2026, 3, 9}, {2026, 3, 16}, 11},
                 {{2025, 12, 30}, {2026, 1, 5}, 1}};
    for (const auto& [now, end, index] : cases) {
        TestClock().SetUtcNow(now);
        const Json period = Call("onGetWeeklyChallengeDate");
        EXPECT_EQ(DateTime::Parse(period["endTime"].AsString()), end) << now.ToString();
        EXPECT_EQ(period["weeklyIndex"].AsInt(), index) << now.ToString();
    }
}

TEST_F(BackendTest, BadCallsFailAndStalledOnesWait) {
    EXPECT_THROW(Call("onNothing"), BackendError);
    EXPECT_THROW(Call("onRecordLeaderboard"), BackendError);
    EXPECT_THROW(Record("onRecordLeaderboard", "a", "many"), BackendError);
    // Common number parsers accept NaN, yet it compares false with everything and could not be
    // ranked, so it needs a refusal of its own.
    EXPECT_THROW(Record("onRecordDailyChallenge", "a", "1", "NaN"), BackendError);
    SetOnline(false);
    EXPECT_THROW(Record("onRecordLeaderboard", "a", "1"), BackendError);
    SetOnline(true);

    Stall(Facility::Functions);
    Task<Json> call = Service<IBackend>::Get().Call("onGetLeaderboard");
    StepSeconds(30);
    EXPECT_FALSE(call.IsDone());
    Mend(Facility::Functions);
    // The empty board also shows that none of the failed records above left a row.
    EXPECT_EQ(Await(std::move(call))["listRankData"].Size(), 0);
}

// The board lives in the shared backend folder, the account in each player's data folder: changing
// only the latter gives a new account and the same rows.
TEST_F(BackendTest, PlayersCanShareABackendUnderTheirOwnAccounts) {
    options.backendFolder = TempFolder() / "club";
    Restart();
    const auto account = Await(Service<ISignIn>::Get().Authenticate());
    if (!account) FAIL() << "not signed in";
    Record("onRecordLeaderboard", "a", "1");
    Restart();
    EXPECT_EQ(Await(Service<ISignIn>::Get().Authenticate()), *account);

    options.dataFolder = TempFolder() / "second";
    Restart();
    const auto other = Await(Service<ISignIn>::Get().Authenticate());
    if (!other) FAIL() << "the second player is not signed in";
    EXPECT_NE(*other, *account);
    EXPECT_THAT(Rows("onGetLeaderboard"), ElementsAre("1 a 1"));
    SetOnline(false);
    EXPECT_EQ(Await(Service<ISignIn>::Get().Authenticate()), std::nullopt);
}

TEST_F(BackendTest, CloudFilesKeepTheirBytesAndReportFailuresByCode) {
    // The length is spelled out because the text begins with a NUL, at which a plain literal would
    // end.
    const std::string bytes("\0\xFFsave", 6);
    Await(Cloud().Upload("player/record", "older"));
    EXPECT_EQ(Await(Cloud().Upload("player/record", bytes)).size, 6);
    const DateTime uploaded = Clock::UtcNow();
    Await(Cloud().Upload("empty", ""));
    Restart();
    EXPECT_EQ(Await(Cloud().Download("/player//record")), bytes);
    EXPECT_EQ(Await(Cloud().Download("empty")), "");
    EXPECT_EQ(Await(Cloud().GetMetadata("player/record")).updated, uploaded);

    // "player" is only the beginning of an object's name, not an object.
    EXPECT_EQ(ErrorCode(Cloud().Download("player")), CloudFileError::ObjectNotFound);
    EXPECT_EQ(ErrorCode(Cloud().Upload("a/../../b", "x")), CloudFileError::NotAuthorized);
    SetOnline(false);
    EXPECT_EQ(ErrorCode(Cloud().Download("player/record")), CloudFileError::RetryLimitExceeded);
}

// No restart follows the write, so the first call itself must meet the bad file, set it aside and
// answer from a new database.
TEST_F(BackendTest, ADamagedDatabaseIsSetAside) {
    const auto file = DataFolder() / "backend/backend.sqlite";
    Service<IFiles>::Get().Write(file, std::string(4096, 'x'));
    EXPECT_THAT(Rows("onGetLeaderboard"), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(BackendTest, RemoteValuesCountFromTheirActivationOn) {
    Desktop().PublishRemoteValue("update_version", "1.1");
    Await(Config().SetDefaults({{"update_version", "none"}}));
    Await(Config().Fetch());
    EXPECT_EQ(Config().GetString("update_version"), "none");
    Await(Config().Activate());

    Restart();
    SetOnline(false);
    // A fetch that fails offline does not throw; it shows in LastFetchStatus, and the value
    // activated before the restart stays.
    Await(Config().Fetch());
    Await(Config().Activate());
    EXPECT_EQ(Config().LastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(Config().GetString("update_version"), "1.1");

    SetOnline(true);
    // Declared before the connection, whose handler writes to it, so that it is destroyed after
    // it.
    std::vector<std::string> keys;
    const ScopedConnection listener =
        Config().onUpdate.Connect([&](const RemoteConfigUpdate& update) { keys = update.updatedKeys; });
    Desktop().PublishRemoteValue("sale", "Yes");
    StepSeconds(1);
    EXPECT_THAT(keys, ElementsAre("sale"));
    Await(Config().Activate());
    EXPECT_TRUE(Config().GetBool("sale"));
}

TEST_F(BackendTest, ReportsAndUnhandledErrorsReachTheCrashLog) {
    Service<ICrashReporter>::Get().SetUncaughtErrorsFatal(true);
    Service<ICrashReporter>::Get().ReportNonFatal("odd ball");
    Log::Fault("nobody caught this");
    TakeFaults();
    const std::string log = Service<IFiles>::Get().Read(DataFolder() / "crashes.log", 1 << 20);
    EXPECT_THAT(log, HasSubstr(" non-fatal odd ball\n"));
    EXPECT_THAT(log, HasSubstr(" fatal nobody caught this\n"));

    // A link planted in the log's place leads no line out of the folder, nor does a pipe hold the game up.
    const fs::path file = DataFolder() / "crashes.log", outside = TempFolder() / "outside";
    std::ofstream(outside) << "not the game's";
    fs::remove(file);
    fs::create_symlink(outside, file);
    Service<ICrashReporter>::Get().ReportNonFatal("through a link");
    EXPECT_EQ(Service<IFiles>::Get().Read(outside, 1 << 20), "not the game's");
    fs::remove(file);
    // Opening a pipe for writing normally blocks until someone reads it, so the check here is that
    // the report returns at all.
    ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
    Service<ICrashReporter>::Get().ReportNonFatal("into a pipe");
}

}  // namespace
}  // namespace Orvane::Platform
