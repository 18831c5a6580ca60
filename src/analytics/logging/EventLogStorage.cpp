/*
 * Keeps undelivered events as files and mirrors them in _files, whose front is the next to be
 * loaded or dropped. Saving appends at the back, and loading takes from the front.
 */
#include "analytics/logging/EventLogStorage.h"

#include <random>

#include "analytics/logging/EventLoggingDebugger.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Service.h"
#include "platform/Files.h"

namespace Orvane::Brel {
namespace {

constexpr int NameNumberLimit = 999'999;
/// One event with its parameters.
constexpr std::size_t EventFileBytes = 256 << 10;

Platform::IFiles& Files() {
    return Service<Platform::IFiles>::Get();
}

}  // namespace

EventLogStorage::EventLogStorage(int maxFileCount)
    : _folder(Files().DataFolder() / FolderName), _maxFileCount(maxFileCount), _random(std::random_device()()) {
    const auto files = Files().List(_folder);
    _files.assign(files.begin(), files.end());
}

void EventLogStorage::SaveEventLog(const GameEventLogData& event) {
    try {
        // The name starts with the UTC time, so later events sort later; the padded number, such
        // as 000042, separates events of the same instant.
        const auto file = _folder / Format("{0:o}{1:D6}", Clock::UtcNow(), _random.Range(0, NameNumberLimit));
        // Asked before the write, which creates the file. A name that is already there is
        // overwritten and must not be queued twice.
        const bool isNew = !Files().FileExists(file);
        Files().Write(file, _serializer.Serialize(event));
        if (isNew) _files.push_back(file);
        while (LogFileCount() > _maxFileCount) DropOldest();
        SavedEventLogEvent.Raise(event);
    } catch (const std::exception& error) {
        EventLoggingDebugger::LogWarning(error.what());
    }
}

GameEventLogData EventLogStorage::LoadEventLog() {
    if (_files.empty()) throw Platform::FileError("Could not find any loadable files.");
    // Runs after the read below, whether that returns or throws. The event then exists only in
    // memory, so a failed delivery has to save it again.
    const ScopeExit drop([this] { DropOldest(); });
    return _serializer.Deserialize(Files().Read(_files.front(), EventFileBytes));
}

void EventLogStorage::ClearAll() {
    while (!_files.empty()) DropOldest();
}

void EventLogStorage::DropOldest() {
    try {
        Files().Remove(_files.front());
    } catch (const Platform::FileError& error) {
        EventLoggingDebugger::LogWarning(error.what());
    }
    // Done even if the removal failed; otherwise the loops that call this until the queue shrinks
    // would never end. The queue must not be empty.
    _files.pop_front();
}

}  // namespace Orvane::Brel
