/*
 * Tests web requests against the service's own policy and time addresses and against a real HTTP
 * server on the loopback interface. Fetch ties the two kinds of time together: it steps frames
 * while real milliseconds pass, until the task is done. LoopbackTest runs its server on a second
 * thread from constructor to destructor, and a shared future lets the handler that gives no answer
 * go when the test ends.
 */
#include <future>
#include <thread>

#include <httplib.h>

#include "engine/core/Wait.h"
#include "platform/Web.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Platform {
namespace {

class WebTest : public PlatformTest {
protected:
    static IWeb& Web() { return Service<IWeb>::Get(); }
    /// Steps for as long as the request really takes.
    static WebResponse Fetch(WebRequest request) {
        Task<WebResponse> task = Web().Get(std::move(request));
        // The sleep gives the server's thread real time to answer. Stepping frames alone could run
        // through a request's timeout before any byte arrived.
        for (; !task.IsDone(); StepFrames()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return task.Result();
    }
};

TEST_F(WebTest, TheEmbeddedServicesServeThePolicyAndTheTime) {
    const std::string policy = "resources/UserAgreement/userAgreementContentFallback.json";
    WriteAsset(policy, "{}");
    WebRequest request{.url = Web().PolicyAddress() + "/7/prod/userAgreementConfig.json"};
    const WebResponse first = Fetch(request);
    EXPECT_EQ(first.body, "{}");
    // Sending the ETag back makes the request conditional: the unchanged file gives NotModified,
    // and rewriting it below must give a full answer for the same tag.
    request.headers.Set("If-None-Match", first.headers.Get("ETag"));
    EXPECT_EQ(Fetch(request).status, WebResponse::NotModified);
    WriteAsset(policy, R"({"en": {}})");
    EXPECT_EQ(Fetch(request).status, WebResponse::Ok);

    const WebRequest time{.url = Web().TimeAddress() + "/api/timezone/Etc/UTC", .timeoutSeconds = 1};
    const DateTime answer = DateTime::Parse(Json::Parse(Fetch(time).body).At("datetime").AsString());
    EXPECT_NEAR((answer.ToUniversalTime() - Clock::UtcNow()).TotalSeconds(), 0, 0.001);
    // The stalled service gives no answer, so the one-second timeout has to end the request with
    // an error.
    Stall(Facility::Web);
    EXPECT_THROW(Fetch(time), WebError);
    Mend(Facility::Web);
    SetOnline(false);
    EXPECT_THROW(Fetch(time), WebError);
}

class LoopbackTest : public WebTest {
public:
    ~LoopbackTest() override {
        // Must come first: a "/silent" handler still waiting on the future would keep the server's
        // thread from finishing, and joining that thread would hang.
        _end.set_value();
        _server.stop();
    }

protected:
    LoopbackTest() {
        _server.Get("/document", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("ETag", "\"v1\"");
            if (request.get_header_value("If-None-Match") == "\"v1\"")
                response.status = WebResponse::NotModified;
            else
                response.set_content(Document, "application/zip");
        });
        _server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/document"); });
        _server.Get("/silent", [this](const auto&, auto&) {
            heard = true;
            _testEnded.wait();
        });
        // Binding here, before the thread starts, makes the port known for the address and lets
        // the system pick a free one.
        base = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    // 100,003 bytes, mostly nulls: a body cut at the first null or after its first chunk would
    // lack the "end".
    static inline const std::string Document = std::string(100'000, '\0') + "end";
    std::string base;
    std::atomic<bool> heard = false;

private:
    std::promise<void> _end;
    std::shared_future<void> _testEnded = _end.get_future();
    httplib::Server _server;
    // Declared after the server, so it is destroyed and joined before the server it runs goes
    // away.
    std::jthread _thread;
};

TEST_F(LoopbackTest, RealRequestsFollowRedirectsAndCanBeConditional) {
    WebRequest request{.url = base + "/moved"};
    const WebResponse response = Fetch(request);
    // EXPECT_TRUE keeps the large body out of the message if the comparison fails.
    EXPECT_TRUE(response.body == Document);
    EXPECT_EQ(response.headers.Get("location"), "");
    request.headers.Set("If-None-Match", response.headers.Get("etag"));
    // The request still goes to "/moved", so the condition has to survive the redirect to reach
    // "/document".
    EXPECT_EQ(Fetch(request).status, WebResponse::NotModified);
    EXPECT_EQ(Fetch({.url = base + "/missing"}).status, WebResponse::NotFound);

    // The line break would turn one header value into a second header, so the request must fail
    // instead of being sent.
    request.headers.Set("If-None-Match", "x\r\nHost: elsewhere");
    EXPECT_THROW(Fetch(request), WebError);
    EXPECT_THROW(Fetch({.url = "file:///etc/passwd"}), WebError);
}

TEST_F(LoopbackTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    // Left running with an hour's timeout, so the short request and the restart below both have to
    // get by while it is still open.
    IgnoreResult(Web().Get({.url = base + "/silent", .timeoutSeconds = 3600})).Detach();
    while (!heard) StepFrames();
    EXPECT_THROW(Fetch({.url = base + "/silent", .timeoutSeconds = 0.1f}), WebError);
    Restart();
}

}  // namespace
}  // namespace Orvane::Platform
