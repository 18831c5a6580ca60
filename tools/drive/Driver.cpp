/*
 * Runs scripts against the application one frame at a time. Play reads a script line by line and
 * hands each line to Run, which looks up the command by its first word and calls it; commands move
 * time on through Step. A fault that the log listener hears is kept in _fault until ThrowOnFault
 * turns it into a StepError, after a frame, a command or a shutdown. The clock's time, the
 * switchboard and the frame count outlast each application, so a restart goes on from them.
 */
#include "Driver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "app/FolderRefusal.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"
#include "engine/scene/Input.h"

namespace Orvane::Drive {
namespace {

int FramesIn(float seconds) {
    // Rounds to the nearest frame, so a time shorter than half a frame gives 0 and steps nothing.
    return static_cast<int>(std::lround(seconds * Time::FrameRate));
}

}  // namespace

Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _listener([this](LogLevel level, std::string_view message) {
          // The lock guards _fault against a log line from another thread. Only the first fault is
          // kept, since later ones often follow from it.
          const std::scoped_lock lock(_faultMutex);
          if (level == LogLevel::Fault && !_fault) _fault = message;
      }) {
    // Made once and shared with each application through the options, so what a script switched or
    // has yet to read survives a restart.
    _options.application.switchboard = std::make_shared<Platform::Switchboard>();
    if (!_options.frameLog.empty()) {
        _frameLog = std::make_unique<std::ofstream>(_options.frameLog);
        if (!*_frameLog) throw std::runtime_error("cannot write " + _options.frameLog.string());
        FrameProfile::SetEnabled(true);
    }
}

// Defined here because the header only declares Window, and a unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::Play(std::istream& script, const std::filesystem::path& name) {
    _scripts.push_back(name);
    // Pops on a throw too, or later relative paths and the check for self-inclusion would use a
    // script that has ended.
    const ScopeExit leave([this] { _scripts.pop_back(); });
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            _where = fmt::format("{}:{} {}", name.filename().string(), number, line);
            Run(line);
        } catch (const std::exception& error) {
            // When one script plays another, each level puts its own place in front, so the
            // message reads from the outermost line to the one that failed.
            throw StepError(fmt::format("{}:{}: {}: {}", name.string(), number, line, error.what()));
        }
        std::fflush(stdout);
    }
}

void Driver::PlayFile(const std::filesystem::path& file) {
    // While "tests/a.txt" plays, "../b.txt" becomes "tests/../b.txt" and then "b.txt". Without the
    // normal form, one file under two spellings would get past the check for inclusion below.
    const auto path = (_scripts.empty() ? file : _scripts.back().parent_path() / file).lexically_normal();
    if (std::ranges::count(_scripts, path) > 0) throw StepError(path.string() + " includes itself");
    std::ifstream script(path);
    // On some systems a directory opens as a stream without an error, hence the second test.
    if (!script || std::filesystem::is_directory(path)) throw StepError("cannot read " + path.string());
    Play(script, path);
}

// Stop comes first because it stores the old clock's time in _options.now, from which the new
// clock starts. The clock and the screen size are in place before the application is built.
void Driver::Start() {
    Stop();
    _clock = Clock::UseVirtual(_options.now);
    // The game keeps to the part of a window of that size that its bars leave, as in the window.
    Screen::SetSize(Screen::Letterbox(_options.screenSize).Size());
    try {
        _application.emplace(_options.application);
    } catch (const Platform::DataFolderRefused& refusal) {
        // What the game would show in a box, on the standard error alone.
        throw std::runtime_error(StartUp::RefusalMessage(refusal, _options.application.platform.locale));
    }
    // As the game does it: the window after the application, and gone before it.
    if (_options.window) _window = std::make_unique<Window>("Orvane");
    _sounds = AudioMixer::Get().asked.Connect([this](const std::string& clip, AudioGroup group) {
        const bool silent = AudioMixer::Get().Volume(group) <= AudioMixer::Silence;
        Switches().records.Write(
            fmt::format("{} {}{}", group == AudioGroup::Music ? "music" : "sound", clip, silent ? " (silent)" : ""));
    });
    Step();
}

// Both folders derive from _firstDataFolder, not from the current dataFolder, which this
// overwrites: player 3 after player 2 gets "player-3" beside "player-2", not inside it.
void Driver::StartAs(int player) {
    if (player < 1) throw StepError("players are numbered from 1");
    Platform::DesktopOptions& platform = _options.application.platform;
    platform.backendFolder = _firstDataFolder / "backend";
    platform.dataFolder = player == 1 ? _firstDataFolder : _firstDataFolder / fmt::format("player-{}", player);
    // With the same chance, two new players would draw the same name.
    ++_options.application.seed;
    Start();
}

void Driver::Stop() {
    if (!_application) return;
    _options.now = _clock->UtcNow();
    _window.reset();
    _application.reset();
    // Comes last, so that a fault logged during the shutdown is reported as well.
    ThrowOnFault();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // After a quit no more frames run, however many were asked for; callers get no error from
        // this.
        if (FrameLoop::IsQuitRequested()) return;
        StepFrame();
        ++_frames;
        ThrowOnFault();
    }
}

void Driver::StepFrame() {
    FrameProfile::BeginFrame();
    FrameLoop::Step();
    if (_window) {
        _window->PollEvents();
        const double drawing = FrameProfile::ThreadMilliseconds();
        _window->Present();
        FrameProfile::NoteStep("drawing", FrameProfile::ThreadMilliseconds() - drawing);
    }
    if (!_frameLog) return;
    const FrameProfile::Frame frame = FrameProfile::EndFrame();
    // The script's line is what a player would have been doing; the events are what the frame had to make.
    *_frameLog << fmt::format("{:.3f}\t{}\t{}\t{}\n", frame.milliseconds, frame.covered ? "covered" : "shown", _where,
                              frame.events);
}

Application& Driver::App() {
    if (!_application) throw StepError("the game is not running");
    return *_application;
}

std::vector<const Platform::Records::Entry*> Driver::Unread() const {
    std::vector<const Platform::Records::Entry*> lines;
    for (const Platform::Records::Entry& entry : Switches().records.journal)
        if (entry.number > _journalRead) lines.push_back(&entry);
    // The pointers lead into the journal itself, so use them before anything can change it.
    return lines;
}

double Driver::PlayedSeconds() const {
    return static_cast<double>(_frames) / Time::FrameRate;
}

void Driver::StepSeconds(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds still
    // tests it once. The count falls even when Step does nothing after a quit, which keeps the
    // loop finite.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Run(std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const std::string name = arguments.Word();
    const auto command = _commands.find(name);
    if (command == _commands.end()) throw StepError("there is no such command");
    // What a game asked for on its way out can still be read.
    constexpr std::array AfterQuit{"restart", "ended", "calls", "called", "uncalled"};
    if (FrameLoop::IsQuitRequested() && std::ranges::find(AfterQuit, name) == AfterQuit.end())
        throw StepError("the game has quit");
    command->second(*this, arguments);
    // Leftover words are found only after the command has run, so its effects stand although the
    // line fails.
    if (!arguments.IsEmpty()) throw StepError("'" + arguments.Rest() + "' is one argument too many");
    ThrowOnFault();
}

void Driver::ThrowOnFault() {
    const std::scoped_lock lock(_faultMutex);
    // Takes the fault out as it throws, so that one fault fails one step and not each step after
    // it.
    if (const std::optional<std::string> fault = std::exchange(_fault, std::nullopt)) throw StepError(*fault);
}

}  // namespace Orvane::Drive
