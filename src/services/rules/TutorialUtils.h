#pragma once

#include <optional>

#include "engine/core/Describe.h"

/// Which one-time guides are still to be shown, and when a new player skips the lobby.
namespace Orvane::TutorialUtils {

/// The names are part of the stored keys.
enum class Contents { Buddy, DailyChallenge, SerialWinBonus, WeeklyChallenge, LevelEndless, DailyRewardPopup };
ORVANE_ENUM(Contents, Buddy, DailyChallenge, SerialWinBonus, WeeklyChallenge, LevelEndless, DailyRewardPopup)

/// Unlocked, and its guide not yet seen.
bool IsCanWatchedTutorial(Contents contentType);
bool IsCanWatchedTutorial(int itemId);
/// Mark a guide as seen, and save that.
void WatchTutorialContents(Contents contentType);
void WatchTutorialItem(int itemId);
/// The item that unlocks exactly at the player's stage level.
std::optional<int> TryGetTutorialItem();

/// The title goes straight into a stage.
bool IsSkipLobbyLevelTutorial();
/// So does the end of a game.
bool IsSkipLobbyInGameTutorial();

}  // namespace Orvane::TutorialUtils
