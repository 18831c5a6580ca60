#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Completion.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace Orvane {

/// A plain object that drives one view or one service and owns the subscriptions it makes. Controllers come from
/// ControllerFactory and are shared-owned, since callers read them after their view has closed.
class Controller : public Object, public std::enable_shared_from_this<Controller> {
public:
    /// Holds a connection that has no owner of its own. `signal.Connect(this, ...)` needs no such call.
    void AddSubscription(ScopedConnection connection) { _listDisposable.push_back(std::move(connection)); }
    /// Ends every subscription; the controller can subscribe again afterwards.
    void UnsubscribeAll();

protected:
    /// Runs once, right after the factory has made the controller.
    virtual void InitializeInternal() {}

    /// For a flow of this controller that has to outlast its view: it runs to its end, and keeps the controller alive.
    template <class T>
    Task<T> Outlasting(Task<T> flow) {
        return Uninterrupted(Holding(shared_from_this(), std::move(flow)));
    }

private:
    friend class ControllerFactory;

    template <class T>
    static Task<T> Holding([[maybe_unused]] std::shared_ptr<Controller> self, Task<T> flow) {
        co_return co_await std::move(flow);
    }

    std::vector<ScopedConnection> _listDisposable;
};

/// Hands `connection` to `container` to hold, in the same expression that makes it.
inline void AddTo(ScopedConnection connection, Controller* container) {
    if (!container) throw std::invalid_argument("container");
    container->AddSubscription(std::move(connection));
}

}  // namespace Orvane
