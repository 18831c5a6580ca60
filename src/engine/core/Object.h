#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Task.h"

namespace Orvane {

namespace Detail {

/// A counted reference to what is known of an object's life; it outlasts the object. Main thread only.
class Life {
public:
    enum class Stage : std::uint8_t { Alive, Destroyed, Freed };

    Life() = default;
    Life(const Life& other) : _state(other._state) {
        if (_state) ++_state->references;
    }
    Life(Life&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Life() {
        if (_state && --_state->references == 0) delete _state;
    }

    static Life Begin();

    bool IsAlive() const { return _state && _state->stage == Stage::Alive; }
    bool IsFreed() const { return !_state || _state->stage == Stage::Freed; }
    void SetStage(Stage stage) { _state->stage = stage; }
    /// Subscriptions hold for as long as this number stays what it was when they were made.
    std::uint32_t Epoch() const { return _state->epoch; }
    void NextEpoch() { ++_state->epoch; }
    bool operator==(const Life&) const = default;

private:
    struct State {
        std::uint32_t references = 1;
        std::uint32_t epoch = 0;
        Stage stage = Stage::Alive;
    };

    State* _state = nullptr;
};

}  // namespace Detail

/// Something that work can be started on and handles can point at: nodes, components, controllers, services. Its
/// tasks, tweens and subscriptions end when it does.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return _life.IsAlive(); }

    /// Lets `task` run until it finishes or this object ends.
    template <class T>
    TaskId RunTask(Task<T> task) {
        return IsAlive() ? _tasks.Add(std::move(task)) : TaskId{};
    }
    void StopTask(TaskId id) { _tasks.Stop(id); }
    void StopAllTasks() { _tasks.StopAll(); }
    bool IsTaskRunning(TaskId id) const { return _tasks.IsRunning(id); }

    /// Disconnects every handler that this object owns; it can subscribe again afterwards.
    void EndSubscriptions() { _life.NextEpoch(); }

    const Detail::Life& Life() const { return _life; }

protected:
    /// Ends the object ahead of its destructor. A class whose tasks hold guards on its own members calls this first
    /// thing in its destructor, while those members still exist.
    void EndLife();

private:
    Detail::Life _life = Detail::Life::Begin();
    TaskScope _tasks;
};

}  // namespace Orvane
