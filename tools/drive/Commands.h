#pragma once

// The commands of a script, one source file to a group. docs/testing.md describes them.
#include <string>

namespace Orvane::Drive {

class Driver;

/// Saves a screenshot and prints what is wrong on it: texts that overflow or are shrunk too small, and texts and
/// buttons that overlap.
void Photograph(const Driver& driver, const std::string& file);

/// Time, the device and the application's life.
void AddSessionCommands(Driver& driver);
/// Looking at the screen.
void AddScreenCommands(Driver& driver);
/// The finger and the keys.
void AddInputCommands(Driver& driver);
/// Starting games, and playing them.
void AddBoardCommands(Driver& driver);
/// The player's progress and items.
void AddPlayerCommands(Driver& driver);
/// Random play.
void AddMonkeyCommand(Driver& driver);
/// What the game has asked of the platform.
void AddPlatformCommands(Driver& driver);

inline void AddAllCommands(Driver& driver) {
    AddSessionCommands(driver);
    AddScreenCommands(driver);
    AddInputCommands(driver);
    AddBoardCommands(driver);
    AddPlayerCommands(driver);
    AddMonkeyCommand(driver);
    AddPlatformCommands(driver);
}

}  // namespace Orvane::Drive
