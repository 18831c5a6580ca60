#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace Orvane {

/// A test with an engine of its own. It fails on any fault that it has not taken with TakeFaults.
class EngineTest : public testing::Test {
public:
    ~EngineTest() override;

protected:
    EngineTest();
    /// Shuts the engine down, while a derived fixture's members still exist.
    void TearDown() override;

    static void StepFrames(int count = 1);
    static void StepSeconds(float seconds);
    /// Steps until `condition` holds; false when `limit` seconds were not enough.
    static bool StepUntil(const std::function<bool()>& condition, float limit = 60);
    /// Steps until `task` is done, and gives its result or throws its error.
    template <class T>
    static T Await(Task<T> task, float limit = 60) {
        StepUntil([&] { return task.IsDone(); }, limit);
        return task.Result();
    }

    /// The faults logged since the last call.
    std::vector<std::string> TakeFaults();
    /// Whether any line so far, of any level, contains `text`.
    bool WasLogged(std::string_view text) const;
    /// As above, for lines of that level only.
    bool WasLogged(std::string_view text, LogLevel level) const;
    /// How many lines so far contain `text`.
    std::size_t TimesLogged(std::string_view text) const;

    /// A folder that is removed after the test.
    const std::filesystem::path& TempFolder();
    /// Adds an asset, or hides the game's own of that name, until the engine is shut down.
    void WriteAsset(const std::string& name, std::string_view content);

private:
    std::vector<std::pair<LogLevel, std::string>> _lines;
    std::vector<std::string> _faults;
    Log::Listener _listener;
    std::filesystem::path _tempFolder;
};

}  // namespace Orvane
