/*
 * Runs each GET on a worker thread with libcurl while the calling coroutine looks once a frame for
 * the result. Transfer sets the request up and Perform drives it, watching the stop token between
 * short polls. The response, or the exception that ended the work, comes back through the future
 * and surfaces in the coroutine.
 */
#include "platform/desktop/Http.h"

#include <future>
#include <thread>

#include <curl/curl.h>

#include "engine/core/ScopeExit.h"
#include "engine/core/Wait.h"

namespace Orvane::Platform {
namespace {

constexpr std::size_t BodyLimit = 64 << 20;
constexpr long RedirectLimit = 5;
constexpr int PollMilliseconds = 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using HeaderList = Owned<curl_slist, curl_slist_free_all>;

HeaderList ToList(const WebHeaders& headers) {
    HeaderList list;
    for (const auto& [name, value] : headers.All()) {
        std::string line = name;
        line.append(": ").append(value);
        // A line break inside a value would begin another header line in the request.
        if (line.find_first_of("\r\n") != std::string::npos) throw WebError("A header holds a line break");
        list.reset(curl_slist_append(list.release(), line.c_str()));
    }
    return list;
}

// Returning less than `count` makes libcurl fail the transfer, so a body past BodyLimit ends as a
// WebError, not as a shortened response.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > BodyLimit) return 0;
    body.append(bytes, count);
    return count;
}

/// Like curl_easy_perform, but quick to give up when asked.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi) return CURLE_FAILED_INIT;
    curl_multi_add_handle(multi.get(), transfer);
    // Declared after `multi`, so the transfer is detached before the multi handle is cleaned up.
    const ScopeExit remove([&] { curl_multi_remove_handle(multi.get(), transfer); });

    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK) {
        if (const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count)) return outcome->data.result;
        // Wakes early on network activity; otherwise the stop token is looked at again after 20
        // ms.
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

WebResponse Transfer(const std::stop_token& stop, const WebRequest& request) {
    // libcurl does not copy this list, so it is declared before the handle and freed after it.
    const HeaderList headers = ToList(request.headers);
    const Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
    CURL* transfer = owner.get();
    if (!transfer) throw WebError("Cannot start a web request");

    WebResponse response;
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, RedirectLimit);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Zero would mean no time limit to libcurl, so a timeout of 0 seconds becomes 1 ms.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);
    // Only a failed transfer throws; a 404 is returned as a response with that status.
    if (const CURLcode result = Perform(transfer, stop)) throw WebError(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The -1 asks for the headers of the last request, so those of redirects before it are left
    // out.
    for (curl_header* field = nullptr; (field = curl_easy_nextheader(transfer, CURLH_HEADER, -1, field));)
        response.headers.Set(field->name, field->value);
    return response;
}

}  // namespace

Task<WebResponse> HttpGet(WebRequest request) {
    std::packaged_task<WebResponse(std::stop_token, WebRequest)> work(Transfer);
    std::future<WebResponse> response = work.get_future();
    // Declared last, so destroying the suspended coroutine first requests a stop and joins the
    // thread, which may briefly block.
    const std::jthread worker(std::move(work), std::move(request));
    while (response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    co_return response.get();
}

}  // namespace Orvane::Platform
