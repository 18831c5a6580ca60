#pragma once

#include <deque>
#include <filesystem>

#include "analytics/logging/GameEventDataSerializer.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"

namespace Orvane::Brel {

/// Events that could not be delivered: one file each, oldest first, kept from run to run.
class EventLogStorage {
public:
    static constexpr std::string_view FolderName = "brel-event-logging-cache";
    static constexpr int DefaultMaxFileCount = 8192;

    /// Takes over what earlier runs have left.
    explicit EventLogStorage(int maxFileCount = DefaultMaxFileCount);

    /// Beyond the limit the oldest event is dropped. A failure loses this event, with a warning.
    void SaveEventLog(const GameEventLogData& event);
    /// Takes the oldest event out. Throws when there is none, or its file cannot be read or decoded; that file is
    /// dropped all the same, so that it holds up no other.
    GameEventLogData LoadEventLog();
    void ClearAll();

    int LogFileCount() const { return static_cast<int>(_files.size()); }
    bool HasReadableLogFile() const { return !_files.empty(); }

    Signal<const GameEventLogData&> SavedEventLogEvent;

private:
    void DropOldest();

    GameEventDataSerializer _serializer;
    std::filesystem::path _folder;
    std::deque<std::filesystem::path> _files;
    int _maxFileCount;
    RandomSource _random;
};

}  // namespace Orvane::Brel
