#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace Orvane {

namespace Detail {

struct Slot {
    virtual ~Slot() = default;
    bool IsConnected() const { return !removed && (!owned || (owner.IsAlive() && owner.Epoch() == epoch)); }

    Life owner;
    std::uint32_t epoch = 0;
    bool owned = false;
    bool removed = false;
};

/// Calls `handler` with the arguments if it takes them, and without them otherwise.
template <class Handler, class... Arguments>
auto CallHandler(Handler&& handler, Arguments&... arguments) {
    if constexpr (std::is_invocable_v<Handler, Arguments&...>) {
        return handler(arguments...);
    } else {
        return handler();
    }
}

/// Makes a plain callable of a handler or member function; a task that it returns runs on `owner`.
template <class... Arguments, class Owner, class Handler>
auto BindHandler(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return BindHandler<Arguments...>(owner, std::bind_front(handler, owner));
    } else {
        return [=, handler = std::move(handler)](Arguments... arguments) mutable {
            if constexpr (IsTask<decltype(CallHandler(handler, arguments...))>) {
                // The task's first stretch may be the end of its owner.
                const Life life = owner->Life();
                auto task = CallHandler(handler, arguments...);
                if (life.IsAlive()) owner->RunTask(std::move(task));
            } else {
                CallHandler(handler, arguments...);
            }
        };
    }
}

}  // namespace Detail

/// A handler's place on a signal, by which it can be removed early.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Detail::Slot> slot) : _slot(std::move(slot)) {}

    bool IsConnected() const;
    void Disconnect() const;

private:
    std::weak_ptr<Detail::Slot> _slot;
};

/// A connection that ends with this object, or when another is assigned to it.
class [[nodiscard]] ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&&) = default;
    ScopedConnection& operator=(ScopedConnection other) noexcept {
        std::swap(_connection, other._connection);
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }

    bool IsConnected() const { return _connection.IsConnected(); }
    void Disconnect() const { _connection.Disconnect(); }

private:
    Connection _connection;
};

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(SignalBase&&) = default;
    SignalBase& operator=(SignalBase&&) = default;

    bool HasHandlers() const;
    /// Removes every handler of `owner`.
    void Disconnect(const Object* owner);
    void DisconnectAll();

protected:
    Connection Add(std::shared_ptr<Detail::Slot> slot, const Object* owner);

    template <class Call>
    void ForEachSlot(bool guarded, Call call) const {
        if (_list) Visit(guarded, &call, [](void* call, Detail::Slot& slot) { (*static_cast<Call*>(call))(slot); });
    }

private:
    struct List;
    void Visit(bool guarded, void* context, void (*call)(void*, Detail::Slot&)) const;

    std::shared_ptr<List> _list;
};

/// An event. Handlers run in the order of adding; one added during a raise waits for the next, one removed during a
/// raise is skipped. A handler may leave out the arguments.
///
///     button->onClick.Connect(this, &ShopView::Buy);       // Buy may return a Task, which then runs on `this`
///     changed.Connect(this, [this](int value) { ... });
template <class... Arguments>
class Signal : public SignalBase {
public:
    /// The handler ends with `owner`.
    template <class Owner, class Handler>
    Connection Connect(Owner* owner, Handler handler) {
        return Add(std::make_shared<TypedSlot>(Detail::BindHandler<Arguments...>(owner, std::move(handler))), owner);
    }
    /// The handler ends with the connection that is returned.
    ScopedConnection Connect(std::function<void(Arguments...)> handler) {
        return Add(std::make_shared<TypedSlot>(std::move(handler)), nullptr);
    }

    /// A handler's error ends the raise and reaches the caller.
    void Raise(Arguments... arguments) const { Call(false, arguments...); }
    /// A handler's error is logged as unhandled, and the others still run.
    void RaiseGuarded(Arguments... arguments) const { Call(true, arguments...); }

private:
    struct TypedSlot : Detail::Slot {
        explicit TypedSlot(std::function<void(Arguments...)> handler) : handler(std::move(handler)) {}
        std::function<void(Arguments...)> handler;
    };

    void Call(bool guarded, Arguments&... arguments) const {
        ForEachSlot(guarded, [&](Detail::Slot& slot) { static_cast<TypedSlot&>(slot).handler(arguments...); });
    }
};

/// Waits until `signal` is next raised.
Task<> NextRaise(Signal<>& signal);

}  // namespace Orvane
