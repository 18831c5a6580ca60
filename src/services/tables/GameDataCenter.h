/*
 * Gathers the economy, lobby and text tables into one set that is filled and published as a whole.
 * TableLoading builds the set through Brel::DataService and hands it to TableLoader only when the
 * load succeeds. Readers then share that one set through Tables(), which gives const access and
 * throws while nothing is published. Rows refer to each other across tables by id or key, and
 * CheckTableRules tests those references.
 */
#pragma once

#include "foundation/tables/DataContainer.h"
#include "services/tables/EconomyRows.h"
#include "services/tables/LobbyRows.h"
#include "services/tables/TableLoader.h"
#include "services/tables/TextRows.h"

namespace Orvane {

/// The tables of the economy, the lobby and the texts; reached as `TableLoader<GameDataCenter>::Table()`.
/// Each is written in assets/tables/, in the file named after its row type without "Data".
struct GameDataCenter : ITableDataCenter {
    Brel::DataContainer<CommonData> Common;
    Brel::DataContainer<DefaultUserSettingData> DefaultUserSetting;
    // ItemListData::PostLoad replaces a MaxValue of 0 with Unlimited, so compare with Unlimited,
    // not 0, to find items without a maximum.
    Brel::DataContainer<ItemListData> ItemList;
    Brel::DataContainer<ItemResourcesData> ItemResources;
    Brel::DataContainer<BuffListData> BuffList;
    Brel::DataContainer<ItemInfinityBuffData> ItemInfinityBuff;
    Brel::DataContainer<ShopProductListData> ShopProductList;
    Brel::DataContainer<SerialWinBonusData> SerialWinBonus;
    Brel::DataContainer<LobbyUIData> LobbyUI;
    Brel::DataContainer<ContinuePopupData> ContinuePopup;
    Brel::DataContainer<StageInfoBData> StageInfo;
    // A box points into BoxRewardInfo, by RewardId or by the range from RewardIdMin to
    // RewardIdMax.
    Brel::DataContainer<BoxInfoData> BoxInfo;
    Brel::DataContainer<BoxRewardInfoData> BoxRewardInfo;
    Brel::DataContainer<ItemLimitData> ItemLimit;
    Brel::DataContainer<ItemConvertData> ItemConvert;
    Brel::DataContainer<LocalizationData> Localization;
    Brel::DataContainer<WeeklyChallengeRewardData> WeeklyChallengeReward;
    Brel::DataContainer<WeeklyChallengeInfoData> WeeklyChallengeInfo;
    Brel::DataContainer<BuddyInfoData> BuddyInfo;
    Brel::DataContainer<DailyChallengeRewardData> DailyChallengeReward;
    Brel::DataContainer<DailyRewardData> DailyReward;
    Brel::DataContainer<BannedWordData> BannedWord;
    Brel::DataContainer<ItemUnlockData> ItemUnlock;
    Brel::DataContainer<SerialWinRewardData> SerialWinReward;
    Brel::DataContainer<NotificationInfoData> NotificationInfo;
    Brel::DataContainer<LvBoxInfoData> LvBoxInfo;
    Brel::DataContainer<StarBoxInfoData> StarBoxInfo;
    // A new container must be named here as well as above, since a table set has to describe each
    // of its tables.
    ORVANE_DESCRIBE(GameDataCenter, Common, DefaultUserSetting, ItemList, ItemResources, BuffList, ItemInfinityBuff,
                    ShopProductList, SerialWinBonus, LobbyUI, ContinuePopup, StageInfo, BoxInfo, BoxRewardInfo,
                    ItemLimit, ItemConvert, Localization, WeeklyChallengeReward, WeeklyChallengeInfo, BuddyInfo,
                    DailyChallengeReward, DailyReward, BannedWord, ItemUnlock, SerialWinReward, NotificationInfo,
                    LvBoxInfo, StarBoxInfo)
};

/// The loaded set, for code that runs only after the title has loaded it.
inline const GameDataCenter& Tables() {
    // Table() is null until SetTable has run, so a call made too early throws instead of
    // dereferencing null.
    if (const GameDataCenter* tables = TableLoader<GameDataCenter>::Table()) return *tables;
    throw std::logic_error("The tables have not been loaded");
}

}  // namespace Orvane
