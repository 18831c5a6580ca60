#include "Driver.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/scene/Input.h"

namespace Orvane::Drive {
namespace {

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Time::FrameRate));
}

}  // namespace

Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _listener([this](LogLevel level, std::string_view message) {
          const std::scoped_lock lock(_faultMutex);
          if (level == LogLevel::Fault && !_fault) _fault = message;
      }) {
    _options.application.switchboard = std::make_shared<Platform::Switchboard>();
}

void Driver::Play(std::istream& script, const std::filesystem::path& name) {
    _scripts.push_back(name);
    const ScopeExit leave([this] { _scripts.pop_back(); });
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Run(line);
        } catch (const std::exception& error) {
            throw StepError(fmt::format("{}:{}: {}: {}", name.string(), number, line, error.what()));
        }
        std::fflush(stdout);
    }
}

void Driver::PlayFile(const std::filesystem::path& file) {
    const auto path = (_scripts.empty() ? file : _scripts.back().parent_path() / file).lexically_normal();
    if (std::ranges::count(_scripts, path) > 0) throw StepError(path.string() + " includes itself");
    std::ifstream script(path);
    if (!script || std::filesystem::is_directory(path)) throw StepError("cannot read " + path.string());
    Play(script, path);
}

void Driver::Start() {
    Stop();
    _clock = Clock::UseVirtual(_options.now);
    Screen::SetSize(_options.screenSize);
    _application.emplace(_options.application);
    _sounds = AudioMixer::Get().asked.Connect([this](const std::string& clip, AudioGroup group) {
        const bool silent = AudioMixer::Get().Volume(group) <= AudioMixer::Silence;
        Switches().records.Write(
            fmt::format("{} {}{}", group == AudioGroup::Music ? "music" : "sound", clip, silent ? " (silent)" : ""));
    });
    Step();
}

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
    _application.reset();
    ThrowOnFault();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (FrameLoop::IsQuitRequested()) return;
        FrameLoop::Step();
        ++_frames;
        ThrowOnFault();
    }
}

Application& Driver::App() {
    if (!_application) throw StepError("the game is not running");
    return *_application;
}

std::vector<const Platform::Records::Entry*> Driver::Unread() const {
    std::vector<const Platform::Records::Entry*> lines;
    for (const Platform::Records::Entry& entry : Switches().records.journal)
        if (entry.number > _journalRead) lines.push_back(&entry);
    return lines;
}

double Driver::PlayedSeconds() const {
    return static_cast<double>(_frames) / Time::FrameRate;
}

void Driver::StepSeconds(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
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
    if (!arguments.IsEmpty()) throw StepError("'" + arguments.Rest() + "' is one argument too many");
    ThrowOnFault();
}

void Driver::ThrowOnFault() {
    const std::scoped_lock lock(_faultMutex);
    if (const std::optional<std::string> fault = std::exchange(_fault, std::nullopt)) throw StepError(*fault);
}

}  // namespace Orvane::Drive
