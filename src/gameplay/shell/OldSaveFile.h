#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {

/// What the previous version of the game kept in its SQLite file, held within the bounds of the records and the run
/// that take it over.
struct OldSaveFile {
    int topScore = 0;
    int coins = 0;
    int selectedBall = 1;
    std::vector<int> balls;
    bool noAds = false;
    /// The table of balls is still there; it is dropped when the file has been taken over.
    bool hasBallTable = false;
    int runLine = 0;
    std::string run;  ///< The run in progress as the text of a SaveData; empty when there is none.

    static std::filesystem::path Location();
    /// None when there is no file. A damaged one is logged, and counts as none.
    static std::optional<OldSaveFile> Read();
    /// Throws std::runtime_error when the file cannot be changed.
    static void DropBallTable();
};

}  // namespace Orvane
