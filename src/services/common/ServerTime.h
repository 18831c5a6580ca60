#pragma once

#include "engine/core/Time.h"
#include "foundation/secure/SecureValues.h"

namespace Orvane {

/// A clock that runs on from a time the server told once. Neither the device's clock nor the time scale moves it.
class ServerTime {
public:
    /// Whether a time that a server gives as the present can be one: it is not older than the game, nor so far ahead
    /// that no clock running now could ever show it. Within these bounds, counting days and weeks from it never leaves
    /// the calendar.
    static bool CouldBeNow(DateTime time) {
        static const DateTime earliest(2020, 1, 1), latest(2100, 1, 1);
        return time >= earliest && time < latest;
    }

    explicit ServerTime(DateTime serverDateTime) : _received(serverDateTime), _receivedAt(Time::Unscaled()) {}

    DateTime GetServerTime() const { return _received.DateTime().AddSeconds(Time::Unscaled() - _receivedAt); }

private:
    Brel::SecureDateTime _received;
    double _receivedAt;
};

}  // namespace Orvane
