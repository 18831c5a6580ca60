/*
 * Records what the engine logs during a test, steps its frames on request and provides files that
 * vanish afterwards. The listener feeds two lists: _lines, which the log queries search and which
 * is never emptied, and _faults, which TakeFaults empties. Faults still in the second list when
 * the fixture is destroyed fail the test.
 */
#include "support/engine/EngineTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace Orvane {
namespace fs = std::filesystem;

// The listener writes to both lists through this, so it has to be declared after them: it is then
// created last and destroyed before they are.
EngineTest::EngineTest()
    : _listener([this](LogLevel level, std::string_view message) {
          _lines.emplace_back(level, message);
          if (level == LogLevel::Fault) _faults.emplace_back(message);
      }) {}

EngineTest::~EngineTest() {
    // Runs after TearDown, so faults logged while the engine shuts down count too.
    for (const std::string& fault : _faults) ADD_FAILURE() << fault;
    std::error_code ignored;
    if (!_tempFolder.empty()) fs::remove_all(_tempFolder, ignored);
}

void EngineTest::TearDown() {
    FrameLoop::Shutdown();
}

void EngineTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) FrameLoop::Step();
}

void EngineTest::StepSeconds(float seconds) {
    // Rounded, because a float product that falls just below a whole number would lose a frame if
    // it were cut off.
    StepFrames(static_cast<int>(std::lround(seconds * Time::FrameRate)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float limit) {
    const double end = Time::Unscaled() + limit;
    // The condition is tested before the time, so one that already holds steps no frame, and one
    // met on the very last frame still counts.
    while (!condition()) {
        if (Time::Unscaled() >= end) return false;
        FrameLoop::Step();
    }
    return true;
}

std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(_faults, {});
}

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(_lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

bool EngineTest::WasLogged(std::string_view text, LogLevel level) const {
    return std::ranges::any_of(
        _lines, [&](const auto& line) { return line.first == level && line.second.find(text) != std::string::npos; });
}

std::size_t EngineTest::TimesLogged(std::string_view text) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

const fs::path& EngineTest::TempFolder() {
    if (_tempFolder.empty()) {
        std::string name = fs::temp_directory_path() / "orvane-test-XXXXXX";
        // mkdtemp writes the unique name over the X's in place, so afterwards name is the folder's
        // real path.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        _tempFolder = name;
    }
    return _tempFolder;
}

void EngineTest::WriteAsset(const std::string& name, std::string_view content) {
    const fs::path overlay = TempFolder() / "assets";
    fs::create_directories((overlay / name).parent_path());
    std::ofstream(overlay / name, std::ios::binary) << content;
    // The file must exist before this lookup. Once the overlay is in use, later assets are found
    // in it, and it is not added again.
    if (Assets::Find(name) != overlay / name) Assets::AddOverlay(overlay);
}

}  // namespace Orvane
