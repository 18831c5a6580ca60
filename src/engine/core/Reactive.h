#pragma once

#include "engine/core/Signal.h"

namespace Orvane {

/// A value that can be watched: a subscriber gets the current value at once, then every change.
template <class T>
class Reactive {
public:
    Reactive() = default;
    explicit Reactive(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// Tells the subscribers, unless the value is the same as before.
    void SetValue(T value) {
        if (!(value == _value)) SetValueAndNotify(std::move(value));
    }
    void SetValueAndNotify(T value) {
        _value = std::move(value);
        _changed.Raise(_value);
    }

    /// The handler ends with `owner`; see Signal::Connect.
    template <class Owner, class Handler>
    Connection Subscribe(Owner* owner, Handler handler) const {
        if (_disposed) return {};
        Connection connection = _changed.Connect(owner, handler);
        Detail::BindHandler<T>(owner, std::move(handler))(_value);
        return connection;
    }
    /// For those who want the changes without the current value.
    Signal<T>& Changed() const { return _changed; }

    /// Drops all subscribers and takes no more; the last value can still be read.
    void Dispose() {
        _disposed = true;
        _changed.DisconnectAll();
    }

private:
    T _value{};
    mutable Signal<T> _changed;
    bool _disposed = false;
};

}  // namespace Orvane
