#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane::Platform {

/// The install-attribution service. It reports no outcomes.
class IAttribution {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttribution() = default;

    virtual void SetDebugOutput(bool enabled) = 0;
    virtual void Initialize(std::string_view developerKey, std::string_view storeId) = 0;
    /// How long to hold events back for the player's answer on tracking, where the device asks for one.
    virtual void WaitForTrackingAuthorization(int timeoutSeconds) = 0;
    virtual void Start() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetCustomerUserId(std::string_view userId) = 0;
    virtual void SendEvent(std::string_view name, const Values& values) = 0;
};

}  // namespace Orvane::Platform
