#pragma once

#include "analytics/logging/IEventLogger.h"

namespace Orvane::Brel {

/// Gives events to the install-attribution service, with every value as a text and without item traces.
class AppsFlyerEventLogger final : public IEventLogger {
public:
    LoggerOptions LoggerOption() const override { return LoggerOptions::AppsFlyer; }
    /// Throws std::invalid_argument for a null value or a name that occurs twice.
    void SendGameEvent(const GameEventLogData& event) override;
    /// Tells the service of a new user id, once it is running.
    void UpdateCustomUserId(const std::string& userId);

private:
    std::string _customUserId;
};

}  // namespace Orvane::Brel
