#pragma once

#include "services/Identifiers.h"

namespace Orvane {

struct StageInfoBData;

struct StageDifficultyData {
    StageDifficultyType Difficulty = StageDifficultyType::None;
    int Score = 0;
};

class IStageDifficultyInfoProvider {
public:
    virtual ~IStageDifficultyInfoProvider() = default;
    virtual StageDifficultyData GetStage(EGameMode gameMode, int stageIndex) const = 0;
};

/// Reads the StageInfo table, which levels past its end repeat.
class DefaultStageDifficultyInfoProvider final : public IStageDifficultyInfoProvider {
public:
    StageDifficultyData GetStage(EGameMode gameMode, int stageIndex) const override;
};

namespace StageDifficultyInfoProvider {

/// The load hook: provides the default provider unless the application has provided another.
void Initialize();
StageDifficultyData GetDifficultyData(EGameMode gameMode, int stage);

}  // namespace StageDifficultyInfoProvider

namespace UserDataUtils {

/// A level past the end of the table always gets the same row of its second half.
const StageInfoBData& GetStageTableData(int stageLevel);

}  // namespace UserDataUtils
}  // namespace Orvane
