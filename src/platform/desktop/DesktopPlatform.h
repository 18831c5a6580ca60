#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Device.h"
#include "platform/desktop/Switchboard.h"

namespace Orvane::Platform {

/// The data folder cannot serve the game. The message says why, in a developer's words.
class DataFolderRefused : public std::runtime_error {
public:
    DataFolderRefused(std::filesystem::path folder, const std::string& message)
        : std::runtime_error(message), _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

/// Another running game has the data folder.
class DataFolderInUse : public DataFolderRefused {
public:
    using DataFolderRefused::DataFolderRefused;
};

/// The game may not write in the data folder, or cannot make it.
class DataFolderUnwritable : public DataFolderRefused {
public:
    using DataFolderRefused::DataFolderRefused;
};

/// The data folder cannot be made or written for another reason: a file stands where it should be, the disk is full
/// or fails.
class DataFolderUnusable : public DataFolderRefused {
public:
    using DataFolderRefused::DataFolderRefused;
};

/// The defaults suit a test: English, and nothing touches the desktop or the network.
struct DesktopOptions {
    std::filesystem::path dataFolder;
    /// Where the backend keeps its database; several players may share one. Empty: inside the data folder.
    std::filesystem::path backendFolder;
    /// The account that signs in. Empty: one that belongs to the data folder.
    std::string account;
    /// Web services that take the place of the embedded ones.
    std::string policyAddress;
    std::string timeAddress;

    RuntimePlatform platform = RuntimePlatform::Android;
    Locale locale;
    /// Whether addresses and notifications reach the desktop, besides being recorded.
    bool useDesktop = false;
    /// Whether a write waits for the disk.
    bool syncWrites = false;

    /// For a player: their locale and desktop, and the settings in platform.json (the shipped one, then the data
    /// folder's). An empty `dataFolder` is the usual one under XDG_DATA_HOME.
    static DesktopOptions ForPlayer(std::filesystem::path dataFolder = {});
};

/// A phone and its outside services, on the desktop. It provides every interface of platform/ as a Service.
///
/// Make it before anything else uses the engine, and keep it until after FrameLoop::Shutdown.
class DesktopPlatform {
public:
    /// Throws DataFolderInUse, DataFolderUnwritable, or FileError for a folder that cannot be used otherwise. A
    /// switchboard that is passed in carries its settings and records over a restart.
    explicit DesktopPlatform(DesktopOptions options, std::shared_ptr<Switchboard> switchboard = nullptr);
    ~DesktopPlatform();

    Switchboard& Switches();

    /// What the backend's operator would do: publish a remote configuration value.
    void PublishRemoteValue(const std::string& key, const std::string& value);
    /// The events that the backend has stored, oldest first.
    std::vector<Json> StoredEvents();

private:
    struct Services;
    static std::unique_ptr<Services> StartServices(DesktopOptions options, std::shared_ptr<Switchboard> switchboard);

    std::unique_ptr<Services> _services;
};

}  // namespace Orvane::Platform
