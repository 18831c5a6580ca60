#include "services/records/SaveQueue.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "services/records/SaveWarning.h"
#include "services/records/UserDataReader.h"

namespace Orvane {

void RecordSet::Add(const RecordSet& other) {
    all = all || other.all;
    preferences = preferences || other.preferences;
    for (const Brel::StoredType& type : other.types)
        if (std::ranges::find(types, type) == types.end()) types.push_back(type);
}

SaveQueue::SaveQueue() {
    FrameLoop::On(Phase::Paused).Connect(this, &SaveQueue::Flush);
    // The disk may be back by now, and a game in the background may never come back.
    FrameLoop::OnPause().Connect(this, &SaveQueue::FlushAll);
    FrameLoop::OnQuit().Connect(this, &SaveQueue::FlushAll);
    // Once more, for what others queued on hearing of the quit.
    FrameLoop::On(Phase::Shutdown).Connect(this, &SaveQueue::Flush);
}

SaveQueue& SaveQueue::Get() {
    return Global<SaveQueue>();
}

Task<bool> SaveQueue::Add(Job job) {
    return Queue({.job = std::move(job)});
}

Task<bool> SaveQueue::Add(RecordSet records) {
    return Queue({.records = std::move(records)});
}

Task<bool> SaveQueue::Queue(Entry entry) {
    const Completion<bool> succeeded;
    entry.succeeded.push_back(succeeded);
    _queueSave.push_back(std::move(entry));
    if (_isRunningSaveLoop) {
        Log::Info("Already save running");
    } else {
        RunTask(RunLoop());
    }
    return WhenIdle(succeeded);
}

Task<> SaveQueue::RunLoop() {
    _isRunningSaveLoop = true;
    Log::Info("Start save loop");
    while (!_queueSave.empty() || _isInJob) {
        if (!_isInJob) co_await RunNext();
        co_await NextFrame();
    }
    _isRunningSaveLoop = false;
    Log::Info("Finish loop");
}

SaveQueue::Entry SaveQueue::TakeNext() {
    Entry entry = std::move(_queueSave.front());
    _queueSave.pop_front();
    if (!entry.records) return entry;
    while (!_queueSave.empty()) {
        const std::optional<RecordSet>& behind = _queueSave.front().records;
        if (!behind) break;
        entry.records->Add(*behind);
        std::ranges::move(_queueSave.front().succeeded, std::back_inserter(entry.succeeded));
        _queueSave.pop_front();
    }
    // A write that failed left its records behind the running game, and a later write of only some of them would
    // keep a reward without its mark. So they go with the next write until one succeeds.
    if (_unwritten) entry.records->Add(*_unwritten);
    entry.job = [records = *entry.records] { return UserDataReader::SaveRecords(records); };
    return entry;
}

Task<> SaveQueue::RunNext() {
    const Entry entry = TakeNext();
    _isInJob = true;
    bool succeeded = true;
    try {
        // A record folder that needs a long copy first, where a link stood, is waited for while the frames go on:
        // every job here writes in it, a lesson's mark as much as a save of records.
        co_await UntilReadyToWrite(UserDataReader::RecordFolder());
        co_await entry.job();
        if (entry.records) {
            _unwritten.reset();
            SaveWarning::Get().Saved();
        } else {
            // A write has gone through, so the disk may take the records that an earlier one could not write.
            WriteUnwritten();
        }
    } catch (const Platform::FileError& error) {
        Log::Exception();
        ReportFailure(error.Problem());
        succeeded = false;
        if (entry.records) _unwritten = *entry.records;
    } catch (...) {
        Log::Exception();
        ReportFailure(Platform::FileProblem::Other);
        succeeded = false;
        if (entry.records) _unwritten = *entry.records;
    }
    for (const Completion<bool>& each : entry.succeeded) each.TrySetResult(succeeded);
    _isInJob = false;
}

void SaveQueue::ReportFailure(Platform::FileProblem problem) {
    SaveWarning::Get().Failed(problem);
}

void SaveQueue::Flush() {
    while (!_queueSave.empty() && !_isInJob) RunTask(RunNext());
}

void SaveQueue::WriteUnwritten() {
    if (!_unwritten || std::ranges::any_of(_queueSave, [](const Entry& entry) { return entry.records.has_value(); }))
        return;
    _queueSave.push_back({.records = RecordSet{}});
    if (!_isRunningSaveLoop) RunTask(RunLoop());
}

void SaveQueue::FlushAll() {
    // A write that waits for its folder goes first, and now.
    if (!FrameLoop::AreFramesShown()) std::exchange(_framesStopped, {}).TrySetResult();
    WriteUnwritten();
    Flush();
}

Task<> SaveQueue::UntilReadyToWrite(std::filesystem::path folder) {
    while (FrameLoop::AreFramesShown() && !Service<Platform::IFiles>::Get().PrepareToWrite(folder)) {
        std::vector<Task<>> woken;
        woken.push_back(NextFrame());
        woken.push_back(_framesStopped.Wait());
        co_await WhenAny(std::move(woken));
    }
}

Task<bool> SaveQueue::WhenIdle(Completion<bool> succeeded) const {
    while (_isRunningSaveLoop) co_await NextFrame();
    co_return co_await succeeded.Wait();
}

}  // namespace Orvane
