#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Arguments.h"
#include "app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Orvane {
class Window;
}

namespace Orvane::Drive {

struct DriverOptions {
    ApplicationOptions application;
    DateTime now{2026, 3, 2, 12, 0, 0, DateTimeKind::Utc};
    Vec2 screenSize{1080, 1920};
    /// Draws every frame in a real window, as the game does.
    bool window = false;
    /// Where each frame's processor time goes, one line a frame.
    std::filesystem::path frameLog;
};

/// Runs the real application without a window, on a virtual clock, and plays scripts on it. Time passes only while a
/// command steps it.
class Driver {
public:
    using Command = void (*)(Driver&, Arguments&);

    explicit Driver(DriverOptions options);
    ~Driver();

    void Add(std::string name, Command command) { _commands.emplace(std::move(name), command); }

    /// These throw StepError, naming the line, at the first step that fails or logs a fault.
    void Play(std::istream& script, const std::filesystem::path& name);
    /// `file` is relative to the script that is playing.
    void PlayFile(const std::filesystem::path& file);

    /// Starts the application, after shutting down the one that runs. The clock goes on from where it was.
    void Start();
    void Stop();
    /// Starts as another player, who has a data folder of their own and the same backend.
    void StartAs(int player);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until `condition` holds; false when `seconds` were not enough.
    bool StepUntil(const std::function<bool()>& condition, float seconds);

    /// Of all the frames stepped so far, through every restart.
    double PlayedSeconds() const;
    VirtualClock& WallClock() const { return *_clock; }
    bool HasWindow() const { return _window != nullptr; }
    /// The platform's switches and records, which last through restarts.
    Platform::Switchboard& Switches() const { return *_options.application.switchboard; }
    /// The lines of the platform's journal that come after the last one that a script has read.
    std::vector<const Platform::Records::Entry*> Unread() const;
    void MarkRead(std::uint64_t number) { _journalRead = std::max(_journalRead, number); }
    /// The application that runs; throws StepError between a stop and the next start.
    Application& App();

private:
    void Run(std::string_view line);
    void ThrowOnFault();
    void StepFrame();

    DriverOptions _options;
    const std::filesystem::path _firstDataFolder = _options.application.platform.dataFolder;
    std::map<std::string, Command> _commands;
    /// The scripts that are playing, the outermost first.
    std::vector<std::filesystem::path> _scripts;
    std::mutex _faultMutex;
    std::optional<std::string> _fault;
    Log::Listener _listener;
    std::shared_ptr<VirtualClock> _clock;
    std::optional<Application> _application;
    std::unique_ptr<Window> _window;
    std::unique_ptr<std::ofstream> _frameLog;
    /// The script's line that is playing.
    std::string _where;
    std::int64_t _frames = 0;
    std::uint64_t _journalRead = 0;
    ScopedConnection _sounds;
};

}  // namespace Orvane::Drive
