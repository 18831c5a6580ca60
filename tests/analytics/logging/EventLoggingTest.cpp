/*
 * Sends game events through the logging manager on a simulated device and checks what reaches the
 * stored events, the attribution records and the queue folder. Events that cannot be delivered lie
 * there as files until a reconnect or a later send starts a drain. Time moves only when a test
 * steps or advances it, so each test first sets up the network, stall or reply it wants, then
 * sends, and then steps before it looks. Logging must be initialised again after each restart,
 * which the fixture does in its restart hook.
 */
#include <limits>

#include <gmock/gmock.h>

#include "analytics/events/EventLogManager.h"
#include "analytics/logging/EventLogStorage.h"
#include "analytics/logging/EventLoggerManager.h"
#include "analytics/logging/SequenceStorage.h"
#include "engine/core/FileBytes.h"
#include "engine/core/JsonMapping.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Brel {
namespace {

using namespace testing;
using EventLoggerManager::SendGameEvent;
using Platform::Facility;

class EventLoggingTest : public PlatformTest {
protected:
    void SetUp() override { OnRestarted(); }
    // Shared by the set-up and by restarts within a test, so logging starts the same way in both
    // and no test initialises it itself.
    void OnRestarted() override {
        EventLogManager::InitializeSetting();
        StepSeconds(1);
    }

    // Steps two seconds before reading, so each call moves the clock as well. The result is
    // cumulative: names from an earlier call in the same test appear again.
    std::vector<std::string> Arrived() {
        StepSeconds(2);
        std::vector<std::string> names;
        for (const Json& event : Desktop().StoredEvents()) names.push_back(event.At("event_name").AsString());
        return names;
    }

    // Tests take index 0 as the oldest event, so they rely on the listing following the order of
    // sending.
    auto QueueFiles() { return Service<Platform::IFiles>::Get().List(DataFolder() / EventLogStorage::FolderName); }
};

TEST_F(EventLoggingTest, OfflineEventsArriveAfterAReconnectAsTheyWereMade) {
    EventLoggerManager::SetUserId("ann");
    SetOnline(false);
    // Taken before the send with no step between, so the event's own stamp must match it to the
    // last digit.
    const std::string madeAt = Clock::UtcNow().ToString("o");
    // "z" stands before "a" to show that parameters keep the order given and are not sorted.
    SendGameEvent("first", Json::Object({{"z", 1}, {"a", Json::Array({"x"})}}));
    SendGameEvent("second");
    EXPECT_THAT(Arrived(), IsEmpty());
    ASSERT_EQ(QueueFiles().size(), 2u);
    // A serializer with another key pair must fail on the queued bytes, which shows that they are
    // not stored as plain readable events.
    const GameEventDataSerializer otherKeys(std::string(32, 'k'), std::string(16, 'v'));
    EXPECT_ANY_THROW(otherKeys.Deserialize(ReadFileBytes(QueueFiles()[0])));

    // With forty seconds spent offline, a time stamped on delivery would differ from madeAt.
    StepSeconds(40);
    SetOnline(true);
    ASSERT_THAT(Arrived(), ElementsAre("first", "second"));
    EXPECT_THAT(QueueFiles(), IsEmpty());
    const Json first = Desktop().StoredEvents()[0];
    EXPECT_EQ(first.At("time").AsString(), madeAt);
    EXPECT_EQ(first.At("user_id").AsString(), "ann");
    // The caller's parameters come first and the two added ones last; the sequence is 0 because
    // this is the first event for "ann".
    EXPECT_EQ(first.At("params").Dump(), R"([{"name":"z","value":1},{"name":"a","value":["x"]},)"
                                         R"({"name":"network_status","value":1},{"name":"event_sequence","value":0}])");
}

TEST_F(EventLoggingTest, AStoredSequenceThatNoHourReachesStartsAgain) {
    SequenceStorage sequence;
    sequence.SetMemoKeyPostfix("ann");
    const std::string key = "EventLogging.Storage.SequenceStorage.Sequence.ann";
    sequence.Reset();
    // The preference holds the next number to hand out, so a stored 41 comes back as 41 and not
    // 42.
    Prefs::SetInt(key, 41);
    EXPECT_EQ(sequence.Next(), 41);
    // The largest int could not be raised without overflow, and a negative number is never reached
    // by counting from 0. Both are answered with 0 and then 1.
    for (const int stored : {std::numeric_limits<int>::max(), -7}) {
        Prefs::SetInt(key, stored);
        EXPECT_EQ(sequence.Next(), 0) << stored;
        EXPECT_EQ(sequence.Next(), 1) << stored;
    }
}

TEST_F(EventLoggingTest, QueuedEventsOutlastAPowerCutAndThoseOnTheirWayOutlastQuitting) {
    SetOnline(false);
    SendGameEvent("offline");
    // No step follows the reconnect, so the event is still only a file when the power goes.
    SetOnline(true);
    RestartAfterPowerCut();
    Stall(Facility::Functions);
    // The stalled call gives no answer, so this event is still on its way when the restart comes.
    SendGameEvent("stalled");
    EXPECT_THAT(Arrived(), IsEmpty());
    Restart();
    Mend(Facility::Functions);
    SendGameEvent("later");
    EXPECT_THAT(Arrived(), UnorderedElementsAre("offline", "stalled", "later"));
}

TEST_F(EventLoggingTest, ARefusedEventIsTriedOnceForEachTriggerAndOnlyWhereItFailed) {
    // Any reply but the exact "OK" set further down counts as a refusal, even this near miss.
    Switches().functionReplies["gcf_event_log"] = "okay";
    SendGameEvent("both", Json::Object({{"flag", true}}), LoggerOptions::All);
    StepSeconds(1);
    SendGameEvent("trigger", Json::Object(), LoggerOptions::Kafka);
    StepSeconds(5);
    EXPECT_EQ(Recorded().functionCalls.size(), 2u);
    EXPECT_EQ(QueueFiles().size(), 1u);
    // The attribution back end accepted "both" the first time, so the retry for the refused part
    // must not record it there again. Its values are text: true becomes "True".
    ASSERT_EQ(Recorded().attributionEvents.size(), 1u);
    EXPECT_THAT(Recorded().attributionEvents[0].values, IsSupersetOf({Pair("flag", "True"), Pair("env", "prod")}));

    Switches().functionReplies["gcf_event_log"] = "OK";
    SendGameEvent("trigger", Json::Object(), LoggerOptions::Kafka);
    StepSeconds(1);
    EXPECT_THAT(QueueFiles(), IsEmpty());
}

TEST_F(EventLoggingTest, DamagedAndUnreadableFilesEndADrainAndHoldUpNoOther) {
    SetOnline(false);
    for (const char* name : {"damaged", "unreadable", "sound"}) {
        SendGameEvent(name);
        StepFrames();
    }
    const auto files = QueueFiles();
    // The reconnect drain meets the damaged file, logs a warning, removes it and ends. The drain
    // after "trigger" ends at the missing file, and the one after "again" delivers "sound".
    WriteFileBytes(files[0], "not an event");
    std::filesystem::remove(files[1]);
    StepSeconds(40);
    SetOnline(true);
    EXPECT_THAT(Arrived(), IsEmpty());
    EXPECT_TRUE(WasLogged("[EventLogging]::WARNING::EventLoggerManager.RunLoadAndSendLoopAsync::"));
    EXPECT_EQ(QueueFiles().size(), 1u);
    SendGameEvent("trigger");
    EXPECT_THAT(Arrived(), ElementsAre("trigger"));
    SendGameEvent("again");
    EXPECT_THAT(Arrived(), ElementsAre("trigger", "again", "sound"));
    EXPECT_THAT(QueueFiles(), IsEmpty());
}

TEST_F(EventLoggingTest, ABackEndThatThrowsStopsNoOther) {
    // The attribution back end adds an "env" value of its own, so a caller's "env" collides with
    // it there; the other back ends must still get the event.
    SendGameEvent("clash", Json::Object({{"env", 1}}), LoggerOptions::All);
    EXPECT_THAT(Arrived(), ElementsAre("clash"));
    EXPECT_THAT(Recorded().attributionEvents, IsEmpty());
    EXPECT_TRUE(WasLogged("[EventLogging]::INFO::ConsoleEventLogger.SendGameEvent::{"));
}

TEST_F(EventLoggingTest, EventsAreNumberedByUserAndHour) {
    const auto numberFor = [&](const std::string& user) {
        EventLoggerManager::SetUserId(user);
        SendGameEvent("event");
        StepSeconds(1);
        // The event has no parameters of its own, so index 0 is the network status and index 1 the
        // sequence number.
        return Desktop().StoredEvents().back().At("params").At(1).At("value").AsInt();
    };
    EXPECT_EQ(numberFor("a"), 0);
    EXPECT_EQ(numberFor("b"), 0);
    EXPECT_EQ(numberFor("a"), 1);
    // A whole day later the hour of the day is the same, so starting from 0 again shows that the
    // date counts too.
    TestClock().Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(numberFor("a"), 0);
}

TEST_F(EventLoggingTest, AFullQueueDropsItsOldestAndKeepsTheRestWhole) {
    EventLogStorage storage(2);
    // Holds values that a careless format would cut: a 20,000-character text, a number beyond 32
    // bits and two combined logger flags.
    const GameEventLogData kept{.EventName = "kept",
                                .ParamList = {{"long", std::string(20'000, 'x')}},
                                .ItemTraceList = {{"trace", 500, 2, 1, 5'000'000'000}},
                                .Config = {Env::qa, 7, SenderType::Server},
                                .LoggerOptions = LoggerOptions::Console | LoggerOptions::GoogleCloudLogging};
    for (const GameEventLogData& event : {GameEventLogData{"dropped"}, kept, GameEventLogData{"last"}})
        storage.SaveEventLog(event);
    EXPECT_EQ(QueueFiles().size(), 2u);
    // With room for two, the third save pushes out "dropped", which leaves "kept" as the oldest
    // and so the first to load.
    EXPECT_EQ(ToJson(storage.LoadEventLog()), ToJson(kept));
    EXPECT_THROW(GameEventDataSerializer(std::string(31, 'k'), std::string(16, 'v')), std::invalid_argument);
}

}  // namespace
}  // namespace Orvane::Brel
