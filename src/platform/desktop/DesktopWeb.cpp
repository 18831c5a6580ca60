/*
 * Answers the game's web requests, from memory where it can and over HTTP otherwise. Get records
 * the request, waits for the simulated network, then tries a prepared reply, the embedded policy
 * and time services, and last HttpGet. The embedded services are chosen by their built-in
 * addresses, so an address set in the options leads past them to HttpGet.
 */
#include "platform/desktop/DesktopWeb.h"

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Http.h"
#include "platform/desktop/Identifiers.h"

namespace Orvane::Platform {
namespace {

// No host on any network has a name that ends in ".invalid".
constexpr std::string_view EmbeddedPolicyAddress = "https://policy.orvane.invalid";
constexpr std::string_view EmbeddedTimeAddress = "https://time.orvane.invalid";
constexpr std::string_view ShippedPolicy = "resources/UserAgreement/userAgreementContentFallback.json";

// Trailing slashes go, so that a caller can append a path that starts with one: `host/` becomes
// `host`.
std::string BaseAddress(std::string_view setting, std::string_view embedded) {
    return Strings::TrimEnd(setting.empty() ? embedded : setting, "/");
}

WebResponse ServePolicy(const WebRequest& request) {
    if (!request.url.ends_with("/userAgreementConfig.json") || !Assets::Find(ShippedPolicy))
        return {.status = WebResponse::NotFound};
    WebResponse response{.body = Assets::Read(ShippedPolicy)};
    // HTTP entity tags carry their quotes, and the comparison below includes them. The tag comes
    // from the content, so it changes with the shipped policy.
    const std::string tag = '"' + Fingerprint(response.body) + '"';
    // Replacing the whole response drops the body, as a 304 has none. The ETag is set afterwards
    // so that both outcomes carry it.
    if (request.headers.Get("If-None-Match") == tag) response = {.status = WebResponse::NotModified};
    response.headers.Set("ETag", tag);
    return response;
}

WebResponse ServeTime(const WebRequest& request) {
    if (!request.url.ends_with("/api/timezone/Etc/UTC")) return {.status = WebResponse::NotFound};
    return {.body =
                Json::Object({{"datetime", Clock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.ffffff'+00:00'")}}).Dump()};
}

}  // namespace

DesktopWeb::DesktopWeb(const DesktopOptions& options, Switchboard& switches)
    : _policyAddress(BaseAddress(options.policyAddress, EmbeddedPolicyAddress)),
      _timeAddress(BaseAddress(options.timeAddress, EmbeddedTimeAddress)),
      _switches(switches) {}

// The request is noted before the network is tried, so failed ones are on record too. A timeout
// while connecting becomes a WebError, which gives callers one type to catch.
Task<WebResponse> DesktopWeb::Get(WebRequest request) {
    Records::Note(_switches.records.webRequests, request);
    try {
        if (!co_await WithTimeout(_switches.Reach(Facility::Web), request.timeoutSeconds))
            throw WebError("Cannot connect to the server");
    } catch (const TimeoutError& error) {
        throw WebError(error.what());
    }

    // Prepared replies match the whole address and come first, so they can also override the
    // embedded services.
    if (_switches.webReplies.contains(request.url)) co_return _switches.webReplies.at(request.url);
    if (request.url.starts_with(EmbeddedPolicyAddress)) co_return ServePolicy(request);
    if (request.url.starts_with(EmbeddedTimeAddress)) co_return ServeTime(request);
    co_return co_await HttpGet(std::move(request));
}

}  // namespace Orvane::Platform
