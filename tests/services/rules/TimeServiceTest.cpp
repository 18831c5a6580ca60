/*
 * Runs the game's time request against a local HTTP server that can redirect to itself, send an
 * impossible date or answer properly. The fixture starts the server before the game restarts, so
 * the game finds its address in the options. Game time is stepped while the requests take real
 * time, so the test paces its frames and accepts a range of request counts.
 */
#include <atomic>
#include <thread>

#include <httplib.h>

#include "engine/core/Time.h"
#include "platform/Preferences.h"
#include "services/rules/DailyRules.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

/// The game's time service is a real web server on the loopback.
class TimeServiceTest : public PlayerTest {
public:
    // The listening thread returns only once the server is stopped; without this, joining it would
    // never end.
    ~TimeServiceTest() override { _server.stop(); }

protected:
    enum class Answer { RedirectToItself, EndOfTime, Honest };

    // Binding comes before the thread starts because the address needs the port that the system
    // picked. The loop then holds the test back until the server accepts requests.
    TimeServiceTest() {
        _server.Get("/api/timezone/Etc/UTC", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            switch (answer.load()) {
                case Answer::RedirectToItself: return response.set_redirect("/api/timezone/Etc/UTC");
                case Answer::EndOfTime:
                    return response.set_content(R"({"datetime": "9999-12-31T23:59:59.999999+00:00"})",
                                                "application/json");
                case Answer::Honest:
                    return response.set_content(R"({"datetime": "2026-03-04T12:05:00.000000+00:00"})",
                                                "application/json");
            }
        });
        options.timeAddress = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    void SetUp() override { Restart(); }

    /// As the attendance icon does, in every frame; the requests take real time.
    static void LookEveryFrameFor(float seconds) {
        for (int frame = 0; frame < seconds * Time::FrameRate; ++frame) {
            DailyRewardUtils::GetUserLocalTime();
            StepFrames();
            // Frames step faster than real time, so a short sleep gives the server a chance to
            // answer between them.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    // Atomic, like the counter below, because the handler runs on the server's threads while the
    // test writes here.
    std::atomic<Answer> answer = Answer::Honest;
    std::atomic<int> requests = 0;

private:
    httplib::Server _server;
    // Declared after the server so that it is destroyed, and joined, before the server it uses.
    std::jthread _thread;
};

TEST_F(TimeServiceTest, ARedirectLoopOrTheEndOfTimeIsAskedForLessAndLessOften) {
    // One ask of the looping address costs six requests, the first and five followed redirects, so
    // 24 requests count as 4 asks.
    for (const auto& [bad, requestsPerAsk] : {std::pair{Answer::RedirectToItself, 6}, {Answer::EndOfTime, 1}}) {
        SCOPED_TRACE(static_cast<int>(bad));
        answer = bad;
        requests = 0;
        LookEveryFrameFor(75);
        // Asked at 0, 10, 30 and 70 seconds, when each request is quick.
        EXPECT_GE(requests / requestsPerAsk, 2);
        EXPECT_LE(requests / requestsPerAsk, 4);
        EXPECT_EQ(DailyRewardUtils::GetUserLocalTime(), DateTime::MinValue());
        EXPECT_EQ(Prefs::GetString("CurrentAccessTime"), "");
        // Clears the long wait built up so far; otherwise the one-second look at the honest answer
        // could end before the next ask.
        Restart();
    }

    answer = Answer::Honest;
    LookEveryFrameFor(1);
    EXPECT_EQ(DailyRewardUtils::GetUserLocalTime().Date(), Clock::Today());
}

}  // namespace
}  // namespace Orvane
