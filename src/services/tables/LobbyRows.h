#pragma once

#include "services/tables/EconomyRows.h"

// The rows of the tables of lobby pages, continues, stages and events. Members are the CSV columns, in order.

namespace Orvane {

/// A page of the lobby; `Id` is its index from the left.
struct LobbyUIData : Brel::ITableData {
    std::string PrefabName;  ///< The page's content.
    std::string MenuName;    ///< Text key of its tab.
    std::string AbleIcon;
    std::string DisableIcon;
    ORVANE_DESCRIBE(LobbyUIData, Id, StringId, PrefabName, MenuName, AbleIcon, DisableIcon)
};

/// The offer for one continue after one way of losing. The highest `ContinueCount` serves all later continues.
struct ContinuePopupData : Brel::ITableData {
    // Three records alike but for their names, which keep the three lists apart in the header.
    struct CBaseBonusItem {
        int BaseItemId = 0;
        std::int64_t BaseItemValue = 0;
        ORVANE_DESCRIBE(CBaseBonusItem, BaseItemId, BaseItemValue)
    };
    struct CCoinBonusItem {
        int CoinItemId = 0;
        std::int64_t CoinItemValue = 0;
        ORVANE_DESCRIBE(CCoinBonusItem, CoinItemId, CoinItemValue)
    };
    struct CAdBonusItem {
        int AdItemId = 0;
        std::int64_t AdItemValue = 0;
        ORVANE_DESCRIBE(CAdBonusItem, AdItemId, AdItemValue)
    };

    int ContinueCount = 0;  ///< 1 for a game's first continue.
    std::int64_t Cost = 0;  ///< In coins.
    int BaseBonusTime = 0;  ///< Seconds.
    int CoinBonusTime = 0;
    int AdBonusTime = 0;
    Orvane::GameFailType GameFailType{};
    std::vector<CBaseBonusItem> BaseBonusItem;
    std::vector<CCoinBonusItem> CoinBonusItem;
    std::vector<CAdBonusItem> AdBonusItem;
    ORVANE_DESCRIBE(ContinuePopupData, Id, StringId, ContinueCount, Cost, BaseBonusTime, CoinBonusTime, AdBonusTime,
                    GameFailType, BaseBonusItem, CoinBonusItem, AdBonusItem)
};

/// A stage, by level. Past the last one come the infinity levels.
struct StageInfoBData : Brel::ITableData {
    StageDifficultyType Difficulty{};
    ORVANE_DESCRIBE(StageInfoBData, Id, StringId, Difficulty)
};

/// The items that a win streak of length `Id` brings to the next game. The last row serves all longer streaks.
struct SerialWinBonusData : Brel::ITableData {
    std::vector<CRewardItem> BonusItem;
    ORVANE_DESCRIBE(SerialWinBonusData, Id, StringId, BonusItem)
};

/// The box of win-streak crown `Id` (1 to 3).
struct SerialWinRewardData : Brel::ITableData {
    int SerialWin = 0;
    int BoxId = 0;
    ORVANE_DESCRIBE(SerialWinRewardData, Id, StringId, SerialWin, BoxId)
};

/// A step of the weekly challenge.
struct WeeklyChallengeRewardData : Brel::ITableData {
    int Exp = 0;  ///< The weekly points that claiming it spends.
    CRewardItem Reward;
    ORVANE_DESCRIBE(WeeklyChallengeRewardData, Id, StringId, Exp, Reward)
};

/// The theme of week `Id` of the year.
struct WeeklyChallengeInfoData : Brel::ITableData {
    std::string TitleLangId;
    std::string Icon;  ///< Sprite of the week's points.
    ORVANE_DESCRIBE(WeeklyChallengeInfoData, Id, StringId, TitleLangId, Icon)
};

/// A level of the mascot.
struct BuddyInfoData : Brel::ITableData {
    std::string NameLangId;
    std::string PrefabPath;
    int CondStar = 0;                    ///< The food it needs to grow.
    int RewardBoxId = 0;                 ///< Granted when it grows; 0 or less marks the highest level.
    std::vector<std::string> Icon_Idle;  ///< Greetings shown at random while it idles.
    std::string Icon_Growth;
    ORVANE_DESCRIBE(BuddyInfoData, Id, StringId, NameLangId, PrefabPath, CondStar, RewardBoxId, Icon_Idle, Icon_Growth)
};

/// A step of the daily challenge, in ascending order of `Score`.
struct DailyChallengeRewardData : Brel::ITableData {
    int Score = 0;
    CRewardItem Reward;
    ORVANE_DESCRIBE(DailyChallengeRewardData, Id, StringId, Score, Reward)
};

/// Attendance day `Id` (0 to 27).
struct DailyRewardData : Brel::ITableData {
    CRewardItem Reward;
    int RewardBoxId = 0;  ///< When not 0, granted in place of `Reward`.
    ORVANE_DESCRIBE(DailyRewardData, Id, StringId, Reward, RewardBoxId)
};

}  // namespace Orvane
