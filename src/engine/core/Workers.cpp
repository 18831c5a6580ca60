/*
 * Runs queued jobs on threads that are added one per job until the limit is reached; one mutex
 * guards the queue, the thread list and the stop flag.
 */
#include "engine/core/Workers.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace Orvane {

// The core count may be reported as 0, which still gives one thread; 8 cores and a limit of 4 give
// 4.
Workers::Workers(int most)
    : _count(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, std::max(most, 1))) {}

Workers& Workers::Get() {
    return Global<Workers>();
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _woken.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void Workers::Push(std::function<void()> job) {
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(std::move(job));
        if (static_cast<int>(_threads.size()) < _count) _threads.emplace_back(&Workers::Serve, this);
    }
    _woken.notify_one();
}

void Workers::Serve() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _woken.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // Stopping alone does not end a thread: it leaves only once the queue is empty.
            if (_queue.empty()) return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        job();
    }
}

}  // namespace Orvane
