#pragma once

#include <filesystem>

#include "platform/Backend.h"

namespace Orvane::Platform {

class BackendDatabase;
class IFiles;
class Switchboard;

/// Values from the backend's database. The active ones are kept in the data folder.
class EmbeddedRemoteConfig final : public IRemoteConfig {
public:
    EmbeddedRemoteConfig(BackendDatabase& database, IFiles& files, Switchboard& switches);

    Task<> SetDefaults(std::map<std::string, std::string> defaults) override;
    Task<> Fetch() override;
    Task<> Activate() override;
    FetchStatus LastFetchStatus() const override { return _status; }
    DateTime LastFetchTime() const override { return _fetchTime; }
    std::string GetString(std::string_view key) const override;

    /// Changes a value on the server, and tells a game that listens.
    void Publish(const std::string& key, const std::string& value);

private:
    using Values = std::map<std::string, std::string>;

    Task<> Announce(std::string key);

    BackendDatabase& _database;
    IFiles& _files;
    Switchboard& _switches;
    std::filesystem::path _path;
    Values _defaults;
    Values _active;
    std::optional<Values> _fetched;
    FetchStatus _status = FetchStatus::Pending;
    DateTime _fetchTime;
};

}  // namespace Orvane::Platform
