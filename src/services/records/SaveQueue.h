#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/Completion.h"
#include "engine/core/Object.h"
#include "platform/Files.h"

namespace Orvane {

/// Runs the writes of the player's records one at a time, in the order in which they were asked for. A job that fails
/// is logged and the player is told, and the next one runs. What is still queued at a pause or on quitting is written
/// at once.
class SaveQueue : public Object {
public:
    using Job = std::function<Task<>()>;

    SaveQueue();
    static SaveQueue& Get();

    /// Queues `job`, whether or not the result is awaited. Ends when the queue is empty, with whether `job` succeeded.
    Task<bool> Add(Job job);

private:
    struct Entry {
        Job job;
        Completion<bool> succeeded;
    };

    Task<> RunLoop();
    Task<> RunNext();
    void Flush();
    void ReportFailure(Platform::FileProblem problem);
    Task<bool> WhenIdle(Completion<bool> succeeded) const;

    std::deque<Entry> _queueSave;
    bool _isRunningSaveLoop = false;
    bool _isInJob = false;
    std::optional<double> _lastReported;
};

}  // namespace Orvane
