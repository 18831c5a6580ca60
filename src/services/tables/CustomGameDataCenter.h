/*
 * Gathers the board's tables into one object, with a container for each row type. The description
 * at the end names every container again, so a new table needs both a member and an entry there.
 */
#pragma once

#include "foundation/tables/DataContainer.h"
#include "services/tables/BoardRows.h"
#include "services/tables/TableLoader.h"

namespace Orvane {

/// The tables of the board, the balls and the card game; reached as `TableLoader<CustomGameDataCenter>::Table()`.
struct CustomGameDataCenter : ITableDataCenter {
    Brel::DataContainer<TutorialData> Tutorial;
    Brel::DataContainer<ValuesData> Values;
    Brel::DataContainer<SpecialBlockData> SpecialBlock;
    Brel::DataContainer<HelpBlockData> HelpBlock;
    // The one member whose name is not its row type's without `Data`: the rows are
    // `CardGameInfoData`.
    Brel::DataContainer<CardGameInfoData> CardGame;
    Brel::DataContainer<BallData> Ball;
    Brel::DataContainer<StageData> Stage;
    Brel::DataContainer<EndlessPassRewardData> EndlessPassReward;
    Brel::DataContainer<BallCollectionData> BallCollection;
    Brel::DataContainer<LoseAdventageInfoData> LoseAdventageInfo;
    Brel::DataContainer<WinPenaltyInfoData> WinPenaltyInfo;
    Brel::DataContainer<AdaptiveDifficultyData> AdaptiveDifficulty;
    // Lists the tables in the order of the members above.
    ORVANE_DESCRIBE(CustomGameDataCenter, Tutorial, Values, SpecialBlock, HelpBlock, CardGame, Ball, Stage,
                    EndlessPassReward, BallCollection, LoseAdventageInfo, WinPenaltyInfo, AdaptiveDifficulty)
};

}  // namespace Orvane
