#pragma once

#include "analytics/logging/GameEventLogData.h"
#include "engine/core/Signal.h"

namespace Orvane::Brel {

/// A back-end of the event client: it delivers events to one destination.
class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    /// The one bit that it answers to.
    virtual LoggerOptions LoggerOption() const = 0;
    /// Returns at once; the delivery may go on afterwards.
    virtual void SendGameEvent(const GameEventLogData& event) = 0;
    /// A free-form event, which not every back-end takes.
    virtual void SendCustomEvent(std::string_view /*message*/, std::string_view /*eventName*/, const Json& /*payload*/,
                                 const EventLogConfig&, const EventLogUserProperty&) {}

    /// Hands back an event that could not be delivered, for the offline queue.
    Signal<const GameEventLogData&> onSendFailure;
};

}  // namespace Orvane::Brel
