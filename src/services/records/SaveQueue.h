#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Completion.h"
#include "engine/core/Object.h"
#include "foundation/storage/StoredType.h"
#include "platform/Files.h"

namespace Orvane {

/// Records of the player that one change spans, such as a reward's items and the mark that it has been paid.
struct RecordSet {
    /// Every record, with the live state of each.
    bool all = false;
    std::vector<Brel::StoredType> types;
    /// The preferences too, which keep a few marks of what has been given.
    bool preferences = false;

    /// Makes this set hold the records of `other` too.
    void Add(const RecordSet& other);
};

/// Runs the writes of the player's records one at a time, in the order in which they were asked for. A job that fails
/// is logged and the player is told (SaveWarning), and the next one runs. What is still queued at a pause or on
/// quitting is written at once.
///
/// A write of records takes in the live state as it runs, so it may hold changes made after it was queued. Those whose
/// own writes are queued right behind it go with it as one write: the coins of a reward can never land without the
/// mark that it has been paid, whichever record each lives in, provided the change and the queuing of its write happen
/// in one go. After a write has failed, its records go with each write of records until one succeeds; and they are
/// written again after any other job that succeeds, at a pause and on quitting, so that no coins wait for a later
/// change that may never come.
class SaveQueue : public Object {
public:
    using Job = std::function<Task<>()>;

    SaveQueue();
    static SaveQueue& Get();

    /// Queues `job`, whether or not the result is awaited. Ends when the queue is empty, with whether `job` succeeded.
    Task<bool> Add(Job job);
    /// Queues one write of `records`, all or none, and ends as Add does.
    Task<bool> Add(RecordSet records);
    /// Ends once writes in `folder` go ahead without holding the frames up (IFiles::PrepareToWrite), or once no frame
    /// is shown: at a pause or on quitting a write may take its time, and what is saved then must land.
    Task<> UntilReadyToWrite(std::filesystem::path folder);

private:
    struct Entry {
        Job job;
        std::optional<RecordSet> records;
        std::vector<Completion<bool>> succeeded;
    };

    Task<bool> Queue(Entry entry);
    /// The job of the first entry, with the records of those right behind it that also write records.
    Entry TakeNext();

    Task<> RunLoop();
    Task<> RunNext();
    void Flush();
    /// Queues a write of the records that a failed write left, unless a queued write of records takes them along.
    void WriteUnwritten();
    /// As Flush, with the records left unwritten.
    void FlushAll();
    void ReportFailure(Platform::FileProblem problem);
    Task<bool> WhenIdle(Completion<bool> succeeded) const;

    std::deque<Entry> _queueSave;
    /// The records of the last write, when it failed.
    std::optional<RecordSet> _unwritten;
    bool _isRunningSaveLoop = false;
    bool _isInJob = false;
    /// Given at a pause and on quitting, to a write that waits for its folder.
    Completion<> _framesStopped;
};

}  // namespace Orvane
