#pragma once

#include "services/tables/EconomyRows.h"

// The rows of the tables of the board, the balls and the card game. Members are the CSV columns, in order.
// Rates and ratios are in ten-thousandths.

namespace Orvane {

/// A step of an in-game lesson.
struct TutorialData : Brel::ITableData {
    int Key = 0;        ///< Its subject: 100 + a special block, 10 + a help item or 2 + an active item.
    int Stage = 0;      ///< The stage level that shows it.
    int Position = 0;   ///< 1 marks the step with which that stage's lesson starts.
    std::string Local;  ///< Text key of the dialogue.
    ORVANE_DESCRIBE(TutorialData, Id, StringId, Key, Stage, Position, Local)
};

/// A tunable of the board; most have one entry.
struct ValuesData : Brel::ITableData {
    std::vector<int> Values;
    ORVANE_DESCRIBE(ValuesData, Id, StringId, Values)
};

/// Where special block kind `Id` appears: at its first stage or row, then at every interval (0: never again).
struct SpecialBlockData : Brel::ITableData {
    int FirstAppearStage = 0;
    int AppearStageValue = 0;    ///< Interval in stages.
    int Ratio = 0;               ///< Its weight among a stage's special blocks.
    float HpValue = 0;           ///< Its hit points over those of a normal block of its row.
    int InfiniteCondValue = 0;   ///< Its first row in endless mode.
    int InfiniteRoundValue = 0;  ///< Interval in rows.
    int InfinitePerValue = 0;    ///< Its weight in endless mode.
    ORVANE_DESCRIBE(SpecialBlockData, Id, StringId, FirstAppearStage, AppearStageValue, Ratio, HpValue,
                    InfiniteCondValue, InfiniteRoundValue, InfinitePerValue)
};

/// Where help item kind `Id` appears.
struct HelpBlockData : Brel::ITableData {
    int FirstAppearStage = 0;
    int AppearStageValue = 0;    ///< Placed in stages that are a multiple of it; 0: never.
    int CountStageValue = 0;     ///< A stage holds its level over this, rounded up.
    int InfiniteRoundValue = 0;  ///< Endless mode: can appear in rows that are a multiple of it.
    int InfinitePerValue = 0;    ///< Its weight in endless mode.
    ORVANE_DESCRIBE(HelpBlockData, Id, StringId, FirstAppearStage, AppearStageValue, CountStageValue,
                    InfiniteRoundValue, InfinitePerValue)
};

/// A card grade of the matching game.
struct CardGameInfoData : Brel::ITableData {
    int Grade = 0;
    int Box_Id = 0;
    int Start_Rate = 0;  ///< Its weight in the draw of a new card,
    int Minus_Rate = 0;  ///< less this for each of its cards on the table.
    ORVANE_DESCRIBE(CardGameInfoData, Id, StringId, Grade, Box_Id, Start_Rate, Minus_Rate)
};

/// A collectible ball; its item and its product are `BallItemBase + Id`.
struct BallData : Brel::ITableData {
    int Grade = 0;        ///< Grade 3 shows its product's price in coins.
    int RewardRoute = 0;  ///< 1 tutorial, 2 pass, 3 coins, 4 store, 5 link, 6 special offer.
    bool FX = false;      ///< It has an effect of its own.
    bool BG = false;      ///< It has a background of its own.
    std::string AbilityStringId;
    ORVANE_DESCRIBE(BallData, Id, StringId, Grade, RewardRoute, FX, BG, AbilityStringId)
};

/// The layout of stages from level `CondLv` on. Each list has an entry for normal, hard and challenge stages.
struct StageData : Brel::ITableData {
    int CondLv = 0;
    std::vector<int> LineCount;
    std::vector<int> BlockPerLine;
    std::vector<int> StartBlockHP_Coef;  ///< The first row's hit points as a ratio of the starting balls,
    std::vector<int> StartBlockHP_Plus;  ///< plus this.
    std::vector<int> Special_Ratio;
    int Start_Star = 0;
    ORVANE_DESCRIBE(StageData, Id, StringId, CondLv, LineCount, BlockPerLine, StartBlockHP_Coef, StartBlockHP_Plus,
                    Special_Ratio, Start_Star)
};

/// A step of the endless mode's score pass.
struct EndlessPassRewardData : Brel::ITableData {
    int CondScore = 0;
    CRewardItem Reward;
    ORVANE_DESCRIBE(EndlessPassRewardData, Id, StringId, CondScore, Reward)
};

/// A collection of balls and its lasting bonus. Of one `BuffType` only the highest `BuffLevel` applies.
struct BallCollectionData : Brel::ITableData {
    int CondBallCount = 0;  ///< Completed by owning this many balls or, with 0, all of `CondBallId`.
    std::vector<int> CondBallId;
    std::string DescStringId;
    int BuffType = 0;
    int BuffLevel = 0;
    std::vector<int> BuffValue;
    std::string BuffIcon;
    ORVANE_DESCRIBE(BallCollectionData, Id, StringId, CondBallCount, CondBallId, DescStringId, BuffType, BuffLevel,
                    BuffValue, BuffIcon)
};

/// How stages ease from a losing streak of `CondCount` on.
struct LoseAdventageInfoData : Brel::ITableData {
    int CondCount = 0;
    int StartBlockHp_add = 0;
    int Special_Ratio_add = 0;
    int HelpBlockRate_min = 0;
    int HelpBlockRate_max = 0;
    ORVANE_DESCRIBE(LoseAdventageInfoData, Id, StringId, CondCount, StartBlockHp_add, Special_Ratio_add,
                    HelpBlockRate_min, HelpBlockRate_max)
};

/// Part of the archive, though no rule reads it.
struct WinPenaltyInfoData : Brel::ITableData {
    int CondCount = 0;
    int StartBlockHp_add = 0;
    int Special_Ratio_add = 0;
    ORVANE_DESCRIBE(WinPenaltyInfoData, Id, StringId, CondCount, StartBlockHp_add, Special_Ratio_add)
};

/// How normal (N), hard (H) and challenge (C) stages toughen from a rating of `CondCount` on.
struct AdaptiveDifficultyData : Brel::ITableData {
    int CondCount = 0;
    int N_StartBlockHp_add = 0;
    int H_StartBlockHp_add = 0;
    int C_StartBlockHp_add = 0;
    int Special_Ratio_add = 0;
    ORVANE_DESCRIBE(AdaptiveDifficultyData, Id, StringId, CondCount, N_StartBlockHp_add, H_StartBlockHp_add,
                    C_StartBlockHp_add, Special_Ratio_add)
};

}  // namespace Orvane
