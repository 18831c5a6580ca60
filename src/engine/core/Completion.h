#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/core/Task.h"

namespace Orvane {

namespace Detail {

/// The part of a completion that does not depend on its value.
struct CompletionState {
    /// Logs an error that nobody waited for.
    ~CompletionState();
    /// Resumes the waiters, in the order they came.
    void Finish();
    void RethrowError();

    Link waiters;
    std::exception_ptr error;
    bool done = false;
    bool errorSeen = false;
};

}  // namespace Detail

/// An answer that comes later. The first result or error wins, and any number of tasks may wait for it; they resume
/// inside the call that gives it. Copies share the one answer.
template <class T = void>
class Completion {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    bool IsDone() const { return _state->done; }

    /// False when the answer had been given before.
    bool TrySetResult(Stored value = {}) const {
        if (IsDone()) return false;
        _state->value.emplace(std::move(value));
        return Finish();
    }
    bool TrySetError(std::exception_ptr error = std::current_exception()) const {
        if (IsDone()) return false;
        _state->error = std::move(error);
        return Finish();
    }
    bool TrySetCanceled() const { return TrySetError(std::make_exception_ptr(OperationCanceled())); }

    Task<T> Wait() const { return WaitFor(_state); }

    /// Gives this completion the outcome of `task`.
    Task<> Follow(Task<T> task) const { return Forward(std::move(task), *this); }

private:
    struct State : Detail::CompletionState {
        std::optional<Stored> value;
    };

    bool Finish() const {
        // A waiter may destroy the object that holds this completion.
        std::shared_ptr(_state)->Finish();
        return true;
    }

    static Task<T> WaitFor(std::shared_ptr<State> state) {
        if (!state->done) co_await Detail::Waiter(state->waiters);
        state->RethrowError();
        if constexpr (!std::is_void_v<T>) {
            const std::optional<Stored>& value = state->value;
            if (!value) throw std::logic_error("a completion resumed its waiter without a result");
            co_return *value;  // a copy: every waiter gets the answer
        }
    }

    static Task<> Forward(Task<T> task, Completion completion) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                completion.TrySetResult();
            } else {
                completion.TrySetResult(co_await std::move(task));
            }
        } catch (...) {
            if (!completion.TrySetError()) throw;
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Lets `task` run to its end even if whoever awaits it ends first. For work that must not stop half-way, such as a
/// purchase or a save, and that holds only values, handles and shared pointers.
template <class T>
Task<T> Uninterrupted(Task<T> task) {
    const Completion<T> outcome;
    outcome.Follow(std::move(task)).Detach();
    return outcome.Wait();
}

}  // namespace Orvane
