#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

// The machinery under Task.h; game code has no need of it.
namespace Orvane::Detail {

/// A link of a circular list that leaves its list when it is destroyed. A list's head is a link of its own.
class Link {
public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { Unlink(); }

    bool IsLinked() const { return _next != this; }
    Link* Next() const { return _next; }
    void Unlink();
    /// Moves `link` to the end of the list that this heads.
    void Append(Link& link);

private:
    Link* _previous = this;
    Link* _next = this;
};

/// Logs an error, if there is one, that nobody came for.
void ReportUnobserved(const std::exception_ptr& error);

/// What the promises of all tasks share. A coroutine is owned by its Task or, once linked into one, by a TaskScope.
class Coroutine : public Link {
public:
    /// Logs an error that nobody took.
    ~Coroutine();

    /// Frames are recycled, so that starting a routine in mid-volley allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            Coroutine* coroutine;
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return coroutine->Finish(); }
            void await_resume() noexcept {}
        };
        return Final{this};
    }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    bool IsFinished() const { return _finished; }
    void ContinueWith(Coroutine& waiter) { _continuation = &waiter; }
    void RethrowError();

    void Resume();
    /// The last thing that an awaiter does on suspending: the coroutine, and the awaiter with it, may end here.
    void Suspend();
    /// The owner lets go. A suspended coroutine ends at once, a running one at its next wait.
    void Release();

    std::uint64_t id = 0;

protected:
    std::coroutine_handle<> _handle;

private:
    std::coroutine_handle<> Finish();

    Coroutine* _continuation = nullptr;
    std::exception_ptr _error;
    bool _running = true;
    bool _finished = false;
    bool _released = false;
};

/// An awaiter that parks its coroutine in a list until someone takes it out and resumes it.
class Waiter : public Link {
public:
    explicit Waiter(Link& list) : _list(list) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        _coroutine = &handle.promise();
        _list.Append(*this);
        _coroutine->Suspend();
    }
    void await_resume() const noexcept {}

    void Resume() {
        Unlink();
        _coroutine->Resume();
    }

private:
    Link& _list;
    Coroutine* _coroutine = nullptr;
};

}  // namespace Orvane::Detail
