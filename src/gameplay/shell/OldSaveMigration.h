#pragma once

#include "engine/core/Task.h"

/// Carries a player's progress over from the save file of the game's previous version.
namespace Orvane::OldSaveMigration {

/// The preference that holds `Handled` once there is nothing left to carry over.
inline constexpr const char* StateKey = "DS";
inline constexpr int Handled = 4;

/// At boot: takes the whole old save over for a player who has no other progress. For anyone else it notes the old top
/// score in `DataManager::tempScore` and loads the saved record.
Task<> CheckAndCreateSavedData();
/// Gives a new player the first ball and a saved record.
Task<> SetUpNewPlayer();
/// In the lobby: merges the old save into the player's progress, if it holds anything better. After a true the lobby
/// turns to its stage page and, if the player is now free of advertisements, takes back the banner's room.
Task<bool> RestoreData();

}  // namespace Orvane::OldSaveMigration
