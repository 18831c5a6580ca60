#pragma once

#include <string>

#include "engine/core/Object.h"
#include "services/screens/Singleton.h"

namespace Orvane {

namespace Platform {
struct RemoteConfigUpdate;
}

namespace RemoteConfigKey {
inline constexpr std::string_view UPDATE_VERSION = "update_version";
}

/// The values that the backend publishes, fetched once and then kept current.
class RemoteConfigManager : public Common::Singleton<RemoteConfigManager>, public Object {
public:
    /// Sets the defaults and fetches, unless that has been done. A failed fetch is logged and leaves the values as they
    /// were.
    static Task<> InitializeAsync();
    static Task<> FetchDataAsync();

    /// Empty, and false, until it is initialised.
    static std::string GetString(std::string_view key);
    static bool GetBool(std::string_view key);

private:
    Task<> OnConfigUpdate(Platform::RemoteConfigUpdate update);

    bool _isInitialized = false;
};

}  // namespace Orvane
