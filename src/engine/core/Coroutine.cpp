/*
 * Recycles coroutine frames and decides when each one is destroyed. A coroutine counts as running
 * until its awaiter calls Suspend, and again from Resume on; Release may come in either state, and
 * Finish passes control to the awaiting coroutine, if there is one. A frame is destroyed only
 * while its coroutine is suspended, so a release that finds it running leaves the work to Suspend
 * or Finish.
 */
#include "engine/core/Coroutine.h"

#include <array>
#include <new>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace Orvane::Detail {
namespace {

/// Free frames by size class.
class FramePool {
public:
    ~FramePool() {
        for (FreeFrame* frame : _free)
            while (frame) ::operator delete(std::exchange(frame, frame->next));
    }

    // A frame of 100 bytes falls in class 1 and gets a block of 128, which can later serve any
    // size from 65 to 128. Above 1024 bytes the heap is used directly.
    void* Take(std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        if (sizeClass >= ClassCount) return ::operator new(size);
        if (FreeFrame*& first = _free[sizeClass]) return std::exchange(first, first->next);
        return ::operator new((sizeClass + 1) * Granularity);
    }

    // The size must be the one given to Take, or the block lands in the wrong class.
    void Give(void* frame, std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        if (sizeClass >= ClassCount) return ::operator delete(frame);
        // The list's link is written into the freed frame itself, so the pool needs no memory of
        // its own.
        _free[sizeClass] = new (frame) FreeFrame{_free[sizeClass]};
    }

private:
    struct FreeFrame {
        FreeFrame* next;
    };

    static constexpr std::size_t Granularity = 64;
    static constexpr std::size_t ClassCount = 16;

    static std::size_t ClassOf(std::size_t size) {
        // Recycling would hide a use after free from the sanitizer.
        return __has_feature(address_sanitizer) ? ClassCount : (size - 1) / Granularity;
    }

    std::array<FreeFrame*, ClassCount> _free{};
};

FramePool framePool;

}  // namespace

void Link::Unlink() {
    _previous->_next = _next;
    _next->_previous = _previous;
    // Pointing at itself again makes a second Unlink harmless, such as the one in the destructor.
    _previous = _next = this;
}

void Link::Append(Link& link) {
    link.Unlink();
    link._previous = _previous;
    link._next = this;
    _previous->_next = &link;
    _previous = &link;
}

void ReportUnobserved(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        // Someone asked for it, so it is no news.
    } catch (...) {
        Log::Unhandled();
    }
}

Coroutine::~Coroutine() {
    ReportUnobserved(_error);
}

void* Coroutine::operator new(std::size_t size) {
    return framePool.Take(size);
}

void Coroutine::operator delete(void* frame, std::size_t size) {
    framePool.Give(frame, size);
}

void Coroutine::RethrowError() {
    // Taking the error out keeps the destructor from reporting it as unobserved.
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

void Coroutine::Resume() {
    _running = true;
    _handle.resume();
}

void Coroutine::Suspend() {
    _running = false;
    // This may destroy the object itself, so nothing may touch a member afterwards.
    if (_released) _handle.destroy();
}

void Coroutine::Release() {
    Unlink();
    // The awaiting coroutine may be gone by the time this one finishes, so Finish must not find
    // it.
    _continuation = nullptr;
    _released = true;
    if (!_running) _handle.destroy();
}

std::coroutine_handle<> Coroutine::Finish() {
    _running = false;
    _finished = true;
    if (_continuation) {
        // Control goes over by the returned handle and not through Resume, so the flag has to be
        // set here.
        _continuation->_running = true;
        return _continuation->_handle;
    }
    // Unless a Task still holds it, nobody will come for the result.
    if (_released || IsLinked()) _handle.destroy();
    return std::noop_coroutine();
}

}  // namespace Orvane::Detail
