#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace Orvane {

/// A few threads that take jobs in the order given, so that the work of one frame can run side by side. A job must
/// share nothing with the main thread. The threads start with the first job, and finish every queued job before they
/// end with the engine.
class Workers {
public:
    /// As many as the processor has cores to spare, but no more than `most`.
    explicit Workers(int most = 4);
    static Workers& Get();
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    int Count() const { return _count; }

    template <class Work>
    std::future<std::invoke_result_t<Work>> Run(Work work) {
        auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = job->get_future();
        Push([job] { (*job)(); });
        return result;
    }

private:
    void Push(std::function<void()> job);
    void Serve();

    int _count;
    std::mutex _mutex;
    std::condition_variable _woken;
    std::deque<std::function<void()>> _queue;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace Orvane
