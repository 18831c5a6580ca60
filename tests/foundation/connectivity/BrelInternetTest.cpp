/*
 * Drives the shared internet monitor and its checking loop against a simulated platform that can
 * go offline or leave pings unanswered. Tests step time by hand, then compare the recorded pings,
 * the cached state and the raised events. Overlapping checks share one ping, so several tests turn
 * on who started it and whose cancellation ends it.
 */
#include <gmock/gmock.h>

#include "foundation/connectivity/BrelInternet.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Brel {
namespace {

using Platform::Facility;
using testing::ElementsAre;

class BrelInternetTest : public PlatformTest {
protected:
    const std::vector<std::string>& Pings() { return Recorded().pings; }

    BrelInternet& internet = BrelInternet::StaticShared();
};

TEST_F(BrelInternetTest, OnlyChangesAreRaisedAndAFailingHandlerStopsNothingElse) {
    std::string events;
    const auto changed = internet.OnConnectivityChanged.Connect([&](bool connected) {
        events += connected ? "+" : "-";
        // Thrown after the event is noted, so "-down+up" shows that the other events are still
        // raised.
        throw std::runtime_error("clumsy handler");
    });
    const auto up = internet.OnConnected.Connect([&] { events += "up"; });
    const auto down = internet.OnDisconnected.Connect([&] { events += "down"; });

    SetOnline(false);
    // The monitor starts out connected: the first check raises "-down", the second finds no
    // change, and neither sends a ping.
    EXPECT_FALSE(internet.CheckConnectivity());
    EXPECT_FALSE(Await(internet.CheckConnectivityAsync()));
    EXPECT_TRUE(Pings().empty());
    SetOnline(true);
    EXPECT_TRUE(internet.CheckConnectivity());
    EXPECT_EQ(events, "-down+up");
    EXPECT_TRUE(WasLogged("clumsy handler"));
}

TEST_F(BrelInternetTest, OnlyTheAsynchronousTimeOutChangesTheKnownState) {
    Stall(Facility::Ping);
    EXPECT_FALSE(internet.CheckConnectivity(1));
    // A limit of 0 does not end the check at once: it is still waiting after 3.9 s and over by 4.1
    // s.
    auto test = internet.CheckConnectivityAsync(0);
    StepSeconds(3.9f);
    EXPECT_TRUE(internet.CachedConnectivity());
    EXPECT_FALSE(Await(std::move(test), 0.2f));
    EXPECT_FALSE(internet.CachedConnectivity());
}

TEST_F(BrelInternetTest, OverlappingTestsShareOnePingThatOutlivesItsCaller) {
    Stall(Facility::Ping);
    auto first = internet.CheckConnectivityAsync(100, "10.0.0.1");
    auto second = internet.CheckConnectivityAsync(9000, "10.0.0.2");
    first = {};
    // The joined ping keeps the first caller's limit of 100, so the answer comes within a second
    // despite the 9000.
    EXPECT_FALSE(Await(std::move(second), 1));
    EXPECT_THAT(Pings(), ElementsAre("10.0.0.1"));
}

TEST_F(BrelInternetTest, TheLoopKeepsItsIntervalButTestsAtOnceAfterAnOutage) {
    internet.StartCheckingLoop(10'000);
    StepSeconds(21);
    // Sent at about 0, 10 and 20 s.
    EXPECT_EQ(Pings().size(), 3u);
    SetOnline(false);
    StepFrames(2);
    EXPECT_FALSE(internet.CachedConnectivity());
    SetOnline(true);
    EXPECT_TRUE(StepUntil([&] { return internet.CachedConnectivity(); }, 0.5f));
}

TEST_F(BrelInternetTest, TheLoopsFirstIntervalRunsFromTheEndOfItsFirstTest) {
    Stall(Facility::Ping);
    internet.StartCheckingLoop(10'000);
    // The first ping times out at about 4 s, so the second goes out near 14 s, between these two
    // steps. The third follows near 24 s, ten after the second began, not after it ended.
    StepSeconds(13);
    EXPECT_EQ(Pings().size(), 1u);
    StepSeconds(2);
    EXPECT_EQ(Pings().size(), 2u);
    StepSeconds(9.5f);
    EXPECT_EQ(Pings().size(), 3u) << "later ones from the start of a test";
}

TEST_F(BrelInternetTest, TheLoopEndsOnlyByItsOwnCancellation) {
    Stall(Facility::Ping);
    const Cancellation foreign;
    auto joined = internet.CheckConnectivityAsync(0, "foreign", foreign);
    // The loop joins the ping already under way, so "old" is sent only once the foreign
    // cancellation has ended that one.
    internet.StartCheckingLoop(0, "old");
    foreign.Cancel();
    StepFrames(2);
    internet.StartCheckingLoop(0, "new");
    StepSeconds(9);
    EXPECT_THAT(Pings(), ElementsAre("foreign", "old", "new", "new"));

    // This check rides on the loop's ping, so stopping the loop cancels it too.
    joined = internet.CheckConnectivityAsync();
    internet.StopCheckingLoop();
    EXPECT_THROW(Await(std::move(joined)), OperationCanceled);
    StepSeconds(10);
    EXPECT_EQ(Pings().size(), 4u);
}

TEST_F(BrelInternetTest, ALoopEndedByAnErrorIsNotRunning) {
    struct Broken : IBrelInternet {
        bool CheckIsDisconnected() override { return false; }
        Task<bool> CheckConnectivityAsync(int, std::string, Cancellation) override {
            co_await NextFrame();
            throw std::runtime_error("broken monitor");
        }
    } broken;
    BrelInternetCheckingLoop loop(broken);
    loop.StartChecking(0, "");
    EXPECT_TRUE(loop.IsRunning());
    StepFrames(2);
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_TRUE(WasLogged("broken monitor"));
}

}  // namespace
}  // namespace Orvane::Brel
