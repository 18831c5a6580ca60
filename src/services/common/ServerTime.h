#pragma once

#include "engine/core/Time.h"
#include "foundation/secure/SecureValues.h"

namespace Orvane {

/// A clock that runs on from a time the server told once. Neither the device's clock nor the time scale moves it.
class ServerTime {
public:
    explicit ServerTime(DateTime serverDateTime) : _received(serverDateTime), _receivedAt(Time::Unscaled()) {}

    DateTime GetServerTime() const { return _received.DateTime().AddSeconds(Time::Unscaled() - _receivedAt); }

private:
    Brel::SecureDateTime _received;
    double _receivedAt;
};

}  // namespace Orvane
