/*
 * Declares the logger behind LoggerOptions::Console, which takes both game events and custom
 * events.
 */
#pragma once

#include "analytics/logging/IEventLogger.h"

namespace Orvane::Brel {

/// Writes events to the log, as indented JSON.
class ConsoleEventLogger final : public IEventLogger {
public:
    // The client compares this with the options of an event to decide whether SendGameEvent is
    // called.
    LoggerOptions LoggerOption() const override { return LoggerOptions::Console; }
    void SendGameEvent(const GameEventLogData& event) override;
    void SendCustomEvent(std::string_view message, std::string_view eventName, const Json& payload,
                         const EventLogConfig& config, const EventLogUserProperty& userProperty) override;
};

}  // namespace Orvane::Brel
