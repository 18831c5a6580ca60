#pragma once

#include <memory>
#include <string_view>

namespace Orvane::Platform {

/// One ping on its way. It makes progress without the frame loop; dropping it ends it.
class IEcho {
public:
    virtual ~IEcho() = default;

    virtual bool IsDone() const = 0;
    /// The round trip in milliseconds: at least 1 for an answer, 0 for a refusal, negative while there is neither.
    virtual int Time() const = 0;
};

class IPing {
public:
    virtual ~IPing() = default;

    virtual std::unique_ptr<IEcho> Start(std::string_view ipAddress) = 0;
};

}  // namespace Orvane::Platform
