#pragma once

#include <string>
#include <vector>

#include "services/items/ItemData.h"

namespace Orvane {

/// The last two end a classic endless game, and never reach a result processor.
enum class GameResultType { Fail, Clear, GiveUp, InfinityStop, InfinityEnd };
ORVANE_ENUM(GameResultType, Fail, Clear, GiveUp, InfinityStop, InfinityEnd)

/// The outcome of one game, as the board reports it.
struct GameResultData {
    GameResultType gameResultType = GameResultType::Fail;
    int starCount = 0;
    std::vector<ItemData> listGetEventItems;
    /// In seconds; 0 when the game is not timed.
    int clearTime = 0;
    /// Of a daily challenge.
    int score = 0;
    /// What the clear popup says when nothing was won.
    std::string emptyMessage;
};

/// Whether a lost game goes on, and with what.
struct GameOverResult {
    bool isContinueGame = false;
    std::vector<ItemData> listContinueBonusItem;
    int continueBonusTime = 0;
};

/// What follows the end of a game, by the numbers that analytics knows.
namespace GameEndAction {
inline constexpr int Lobby = 0;
inline constexpr int Retry = 1;
inline constexpr int Finished = 2;
}  // namespace GameEndAction

}  // namespace Orvane
