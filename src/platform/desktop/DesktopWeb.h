#pragma once

#include "platform/Web.h"

namespace Orvane::Platform {

class Switchboard;
struct DesktopOptions;

/// Answers the embedded policy and time addresses itself, and sends every other request out.
class DesktopWeb final : public IWeb {
public:
    DesktopWeb(const DesktopOptions& options, Switchboard& switches);

    Task<WebResponse> Get(WebRequest request) override;
    std::string PolicyAddress() const override { return _policyAddress; }
    std::string TimeAddress() const override { return _timeAddress; }

private:
    std::string _policyAddress;
    std::string _timeAddress;
    Switchboard& _switches;
};

}  // namespace Orvane::Platform
