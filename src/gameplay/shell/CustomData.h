#pragma once

#include <string>
#include <vector>

#include "foundation/storage/StoredType.h"

namespace Orvane {

/// The game shell's saved record: a snapshot of DataManager's saved fields, and three counts of games begun.
struct CustomData : Brel::IDataSource {
    bool notFirstCard = false;
    int selectBall = 0;  ///< 0 only in a record that has never been filled.
    int legacyTopPoint = 0;
    std::vector<int> passReward;
    std::vector<int> CollectionReward;
    std::string legacySaveData;
    int stageCount = 0;
    int infinityFirstCount = 0;
    int infinityContinueCount = 0;

    /// Throws Brel::ImplausibleValue for a score or count that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "DataManager+CustomData, Orvane";
    ORVANE_DESCRIBE(CustomData, notFirstCard, selectBall, legacyTopPoint, passReward, CollectionReward, legacySaveData,
                    stageCount, infinityFirstCount, infinityContinueCount)
};

}  // namespace Orvane
