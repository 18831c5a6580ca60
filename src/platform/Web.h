#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace Orvane::Platform {

/// A request got no answer: no connection, a time-out or a bad address.
class WebError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Header fields; their names are compared without regard to case.
class WebHeaders {
public:
    void Set(std::string_view name, std::string value);
    /// Empty when there is no such field.
    std::string Get(std::string_view name) const;
    /// With the names in lower case.
    const std::map<std::string, std::string>& All() const { return _fields; }

private:
    std::map<std::string, std::string> _fields;
};

struct WebRequest {
    std::string url;
    WebHeaders headers;
    float timeoutSeconds = 20;
};

struct WebResponse {
    static constexpr int Ok = 200;
    static constexpr int NotModified = 304;
    static constexpr int NotFound = 404;

    int status = Ok;
    WebHeaders headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// HTTP, and where the web services that the game uses are found.
class IWeb {
public:
    virtual ~IWeb() = default;

    /// Any status is an answer; no answer is a WebError.
    virtual Task<WebResponse> Get(WebRequest request) = 0;

    /// Base addresses without a closing slash, to which the caller adds its path.
    virtual std::string PolicyAddress() const = 0;
    virtual std::string TimeAddress() const = 0;
};

}  // namespace Orvane::Platform
