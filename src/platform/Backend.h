#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Signal.h"

namespace Orvane::Platform {

/// The backend could not be reached, or refused a call.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class BackendStatus { Available, Unavailable };

/// The mobile backend's start-up and its callable functions.
class IBackend {
public:
    virtual ~IBackend() = default;

    /// Whether the backend can be used on this device; it needs no network.
    virtual Task<BackendStatus> CheckDependencies() = 0;
    /// Calls a function and gives its reply's data, or throws BackendError. An empty region is the default one.
    virtual Task<Json> Call(std::string function, Json body = {}, std::string region = {}) = 0;
    /// For the backend's own analytics; `parameters` is an object. It reports no outcome.
    virtual void LogEvent(std::string_view name, const Json& parameters) = 0;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// Errors that nobody handled are always reported; this marks them as fatal.
    virtual void SetUncaughtErrorsFatal(bool fatal) = 0;
    virtual void ReportNonFatal(std::string_view message) = 0;
};

enum class FetchStatus { Pending, Success, Failure };

struct RemoteConfigUpdate {
    std::vector<std::string> updatedKeys;
    /// Set when listening failed.
    std::optional<int> errorCode;
};

/// Values that the backend publishes. Fetched values count once they are activated, and then also in later runs.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual Task<> SetDefaults(std::map<std::string, std::string> defaults) = 0;
    /// Always asks the server; the outcome is LastFetchStatus.
    virtual Task<> Fetch() = 0;
    virtual Task<> Activate() = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual DateTime LastFetchTime() const = 0;

    /// The active value, else the default, else the empty text.
    virtual std::string GetString(std::string_view key) const = 0;
    /// True for "1", "true", "t", "yes", "y" and "on", in any case.
    bool GetBool(std::string_view key) const;

    /// Raised when new values have been fetched unasked and wait to be activated.
    Signal<const RemoteConfigUpdate&> onUpdate;
};

}  // namespace Orvane::Platform
