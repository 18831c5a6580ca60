#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Coroutine.h"

namespace Orvane {

template <class T = void>
class Task;

/// Thrown out of a wait that was cancelled. Left unhandled, it ends its task without a report.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

/// Names a task inside its scope; the default names none.
enum class TaskId : std::uint64_t {};

/// Owns tasks that nobody awaits and ends them when it ends. Their errors are logged.
class TaskScope {
public:
    TaskScope() = default;
    ~TaskScope() { StopAll(); }

    template <class T>
    TaskId Add(Task<T> task) {
        return Adopt(std::exchange(task._promise, nullptr));
    }
    bool IsRunning(TaskId id) const { return Find(id) != nullptr; }
    bool IsEmpty() const { return !_tasks.IsLinked(); }
    /// Ends a task where it waits, destructors running. A task that stops itself runs on to its next wait.
    void Stop(TaskId id);
    void StopAll();

    /// The scope of detached tasks, which lasts as long as the engine.
    static TaskScope& Detached();

private:
    TaskId Adopt(Detail::Coroutine* coroutine);
    Detail::Coroutine* Find(TaskId id) const;

    Detail::Link _tasks;
    std::uint64_t _lastId = 0;
};

namespace Detail {

template <class T>
class Promise : public Coroutine {
public:
    void return_value(T value) { _value.emplace(std::move(value)); }
    T TakeResult() {
        RethrowError();
        if (!_value) throw std::logic_error("a task's result was taken before it returned");
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class Promise<void> : public Coroutine {
public:
    void return_void() {}
    void TakeResult() { RethrowError(); }
};

}  // namespace Detail

/// Work that goes on over frames. It starts at once, resumes on the main thread and passes errors to whoever awaits it.
///
/// A Task owns its coroutine: dropping it ends the work. So await it, start it on an owner (Object::RunTask,
/// Component::StartRoutine) or detach it. A coroutine takes its parameters by value. See docs/engine/tasks.md.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::Promise<T> {
        Task get_return_object() {
            this->_handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    /// No work; counts as done, and cannot be awaited.
    Task() = default;
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    ~Task() {
        if (_promise) _promise->Release();
    }

    bool IsDone() const { return !_promise || _promise->IsFinished(); }
    /// Takes the result of a task that is done, or throws its error.
    T Result() {
        if (!_promise || !_promise->IsFinished()) throw std::logic_error("The task has no result yet");
        return _promise->TakeResult();
    }
    /// Lets the work go on by itself. It must hold only values, handles and shared pointers.
    void Detach() && { TaskScope::Detached().Add(std::move(*this)); }

    auto operator co_await() && { return Awaiter{std::move(*this)}; }

private:
    friend class TaskScope;

    struct Awaiter {
        Task task;

        bool await_ready() const { return task.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) {
            task._promise->ContinueWith(waiter.promise());
            waiter.promise().Suspend();
        }
        T await_resume() { return task.Result(); }
    };

    explicit Task(Detail::Promise<T>* promise) : _promise(promise) {}

    Detail::Promise<T>* _promise = nullptr;
};

template <class T>
constexpr bool IsTask = false;
template <class T>
constexpr bool IsTask<Task<T>> = true;

}  // namespace Orvane
