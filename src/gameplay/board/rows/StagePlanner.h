#pragma once

#include <vector>

#include "gameplay/board/rows/Row.h"

namespace Orvane {

/// Who is about to play which stage. A strong player meets tougher rows, one on a losing streak easier ones.
struct StageRequest {
    int stage = 1;
    int rating = 0;
    int loseStreak = 0;
    bool newcomer = false;  ///< Meets no special block in the first rows, other than that of a lesson.
};

/// A whole stage, laid out in advance.
struct StagePlan {
    std::vector<Row> rows;  ///< The first enters on line 1.
    int difficulty = 0;     ///< 0 normal, 1 hard, 2 challenge.
    int startStars = 0;

    /// The blocks that have to be broken to win.
    int BlockCount() const;
};

/// Throws std::runtime_error when the tables ask for more special blocks than the stage has blocks.
StagePlan PlanStage(const StageRequest& request, RandomSource& random);

int StageBallCount(int stage);

}  // namespace Orvane
