/*
 * Picks the row of the StageInfo table that serves a stage, including for levels beyond its last
 * row. GetDifficultyData passes through whichever provider is registered, so Initialize has to run
 * first, and it leaves an existing provider in place. GetStageTableData bypasses the provider and
 * spreads missing levels over the table's second half by its own formula.
 */
#include "services/rules/StageDifficulty.h"

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {

using Provider = Service<IStageDifficultyInfoProvider>;

StageDifficultyData DefaultStageDifficultyInfoProvider::GetStage(EGameMode gameMode, int stageIndex) const {
    if (gameMode == EGameMode::DailyChallenge) return {};
    if (gameMode != EGameMode::Main && gameMode != EGameMode::InfinityMode)
        throw std::out_of_range(Format("gameMode: {0}", gameMode));

    const auto& stages = Tables().StageInfo;
    const StageInfoBData* row = stages.GetData(stageIndex);
    // With 100 rows, stage 250 has no row of its own and takes row 250 % 100 + 1 = 51. The count
    // check avoids a remainder by zero.
    if (!row && stages.Count() > 0) row = stages.GetData(stageIndex % stages.Count() + 1);
    if (!row) throw std::out_of_range(Format("StageInfo[{0}] table data is null", stageIndex));
    return {row->Difficulty};
}

void StageDifficultyInfoProvider::Initialize() {
    if (!Provider::Find()) Provider::Emplace<DefaultStageDifficultyInfoProvider>();
}

StageDifficultyData StageDifficultyInfoProvider::GetDifficultyData(EGameMode gameMode, int stage) {
    return Provider::Get().GetStage(gameMode, stage);
}

const StageInfoBData& UserDataUtils::GetStageTableData(int stageLevel) {
    const auto& stages = Tables().StageInfo;
    if (stages.GetData(stageLevel) || stages.Count() < 2) return stages.At(stageLevel);
    const int half = stages.Count() / 2;
    // The product is taken in 64 bits because a large level would overflow an int. With 100 rows,
    // level 103 gives 3 * 103 % 50 = 9 and so row 59; level 104 gives 16, which an even level
    // counts down from the end, so row 84.
    const int offset = static_cast<int>(std::int64_t{stageLevel % stages.Count()} * stageLevel % half);
    const int id = half + (stageLevel % 2 != 0 ? offset : half - offset);
    Log::Info(Format("table[{0}] is null so.. get stage : {1}", stageLevel, id));
    return stages.At(id);
}

}  // namespace Orvane
