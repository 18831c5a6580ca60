/*
 * Carries configuration values from the backend database to the game in stages. Fetch reads the
 * table into `_fetched`, Activate moves that into `_active` and saves it, and GetString looks only
 * at active values and defaults. A fetched value therefore has no effect until Activate runs.
 * Publish writes to the table and starts a fetch for listeners.
 */
#include "platform/desktop/EmbeddedRemoteConfig.h"

#include "engine/core/JsonMapping.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "platform/desktop/BackendDatabase.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Switchboard.h"

namespace Orvane::Platform {
namespace {

constexpr int StreamError = 1;

}  // namespace

EmbeddedRemoteConfig::EmbeddedRemoteConfig(BackendDatabase& database, IFiles& files, Switchboard& switches)
    : _database(database), _files(files), _switches(switches), _path(files.DataFolder() / "remote-config.json") {
    constexpr std::size_t ConfigBytes = 1 << 20;
    // Values activated in an earlier run are in force from the start, before any fetch.
    LoadOrSetAside(_files, _path, ConfigBytes, [this](const Json& file) { _active = FromJson<Values>(file); });
}

Task<> EmbeddedRemoteConfig::SetDefaults(Values defaults) {
    co_await NextFrame();
    _defaults = std::move(defaults);
}

Task<> EmbeddedRemoteConfig::Fetch() {
    const bool reached = co_await _switches.Reach(Facility::RemoteConfig);
    // Set to Failure first, so that each early way out counts as failed. `_fetched` changes only
    // after the whole table was read.
    _status = FetchStatus::Failure;
    if (!reached) co_return;
    try {
        Values values;
        for (const auto& row : _database.Run("SELECT key, value FROM remote_config"))
            values[row[0].AsString()] = row[1].AsString();
        _fetched = std::move(values);
        _fetchTime = Clock::UtcNow();
        _status = FetchStatus::Success;
    } catch (const BackendError&) {
        Log::Exception();
    }
}

Task<> EmbeddedRemoteConfig::Activate() {
    co_await NextFrame();
    // Unchanged values cause no write to the disk.
    if (!_fetched || *_fetched == _active) co_return;
    // Takes effect even if the save below fails; then only the saved copy is behind.
    _active = *_fetched;
    try {
        _files.Write(_path, ToJson(_active).Dump(1));
    } catch (const FileError&) {
        Log::Exception();
    }
}

std::string EmbeddedRemoteConfig::GetString(std::string_view key) const {
    // Active values win over defaults. A key in neither gives an empty string, the same as a value
    // that is empty.
    for (const Values* values : {&_active, &_defaults})
        if (const auto entry = values->find(std::string(key)); entry != values->end()) return entry->second;
    return {};
}

void EmbeddedRemoteConfig::Publish(const std::string& key, const std::string& value) {
    _database.Run("INSERT OR REPLACE INTO remote_config VALUES (?, ?)", {key, value});
    if (onUpdate.HasHandlers()) Announce(key).Detach();
}

// Takes the key by value, because the detached task can outlive the caller's string. It fetches
// before raising the event, so a handler can activate at once.
Task<> EmbeddedRemoteConfig::Announce(std::string key) {
    co_await Fetch();
    if (_status == FetchStatus::Success)
        onUpdate.RaiseGuarded({.updatedKeys = {key}});
    else
        onUpdate.RaiseGuarded({.errorCode = StreamError});
}

}  // namespace Orvane::Platform
