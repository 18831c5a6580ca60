#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "foundation/tables/TableData.h"
#include "services/Identifiers.h"

// The rows of the tables of settings, items, buffs, products and boxes. Members are the CSV columns, in order.

namespace Orvane {

struct GameDataCenter;

/// An amount of one item, wherever a table grants something. A buff's amount is seconds.
struct CRewardItem {
    int ItemId = 0;
    std::int64_t ItemValue = 0;
    ORVANE_DESCRIBE(CRewardItem, ItemId, ItemValue)
};

/// One setting, looked up by its `StringId` (see `CommonKey`).
struct CommonData : Brel::ITableData {
    int Value = 0;
    std::vector<int> ArrayValue;
    ORVANE_DESCRIBE(CommonData, Id, StringId, Value, ArrayValue)
};

/// One entry of a new player's inventory.
struct DefaultUserSettingData : Brel::ITableData {
    int ItemId = 0;
    std::int64_t ItemValue = 0;
    ORVANE_DESCRIBE(DefaultUserSettingData, Id, StringId, ItemId, ItemValue)
};

/// An item, by item id.
struct ItemListData : Brel::ITableData {
    /// What a `MaxValue` of 0 in the file stands for.
    static constexpr std::int64_t Unlimited = 999'999'999;

    std::string NameLangId;
    std::string DescLangId;
    ItemSubType SubType{};
    std::string ItemIcon;
    std::int64_t MaxValue = 0;  ///< The most that a player can hold.
    bool Visible = false;       ///< Whether reward lists show it.
    ORVANE_DESCRIBE(ItemListData, Id, StringId, NameLangId, DescLangId, SubType, ItemIcon, MaxValue, Visible)

    Brel::DataLoadResult PostLoad(const GameDataCenter&);
};

/// How an item recharges, by item id.
struct ItemResourcesData : Brel::ITableData {
    ResourcesChargeType ChargeType{};
    int ChargeTime = 0;            ///< Seconds between two refills.
    std::int64_t ChargeValue = 0;  ///< The amount of one refill.
    int ChargeMax = 0;             ///< The amount up to which time refills.
    ORVANE_DESCRIBE(ItemResourcesData, Id, StringId, ChargeType, ChargeTime, ChargeValue, ChargeMax)
};

/// A buff, by buff id. One without a row is never in force.
struct BuffListData : Brel::ITableData {
    std::string Icon;
    EBuffPeriod PeriodType{};
    ORVANE_DESCRIBE(BuffListData, Id, StringId, Icon, PeriodType)
};

/// Item `Id` is used without being spent while the buff is in force.
struct ItemInfinityBuffData : Brel::ITableData {
    int InfinityBuffId = 0;
    ORVANE_DESCRIBE(ItemInfinityBuffData, Id, StringId, InfinityBuffId)
};

/// A grant of item `Id`, added to the holding of `CheckItemId`, may not pass that item's `MaxValue`.
struct ItemLimitData : Brel::ITableData {
    int CheckItemId = 0;
    ORVANE_DESCRIBE(ItemLimitData, Id, StringId, CheckItemId)
};

/// What each unit of item `Id` turns into.
struct ItemConvertData : Brel::ITableData {
    int ConditionLevel = 0;  ///< Converted up to this stage level; with 0, only what overflows its `MaxValue`.
    int TargetItemId = 0;
    int TargetItemValue = 0;
    ORVANE_DESCRIBE(ItemConvertData, Id, StringId, ConditionLevel, TargetItemId, TargetItemValue)
};

/// The stage level from which item `Id` can be used.
struct ItemUnlockData : Brel::ITableData {
    int UnlockLevel = 0;
    ORVANE_DESCRIBE(ItemUnlockData, Id, StringId, UnlockLevel)
};

/// A product of the shop or of any purchase button.
struct ShopProductListData : Brel::ITableData {
    /// When the product is shown; the value is an item or a buff id.
    struct CCondition {
        ShopVisibleConditionType VisibleConditionType{};
        int VisibleConditionValue = 0;
        ORVANE_DESCRIBE(CCondition, VisibleConditionType, VisibleConditionValue)
    };

    static constexpr int LimitForEver = 1;  ///< `LimitType`: at most `LimitValue` purchases.
    static constexpr int LimitDaily = 2;    ///< `LimitType`: the count starts again on each UTC day.

    CCondition Condition;
    std::string PrefabName;   ///< Its view in the shop.
    int ShopType = 0;         ///< The shop's section.
    std::string TitleLangId;  ///< When empty, the name of the first reward item is shown.
    std::string DescLangId;
    Orvane::BuyType BuyType{};
    int BuyPrice = 0;    ///< In coins.
    std::string Dollar;  ///< The price as analytics reports it.
    std::string AppleProductId;
    std::string GoogleProductId;  ///< The id under which a `Cash` product is registered with the store.
    Orvane::ProductType ProductType{};
    int SortOrder = 0;
    std::string ProductLabelLangId;
    std::string ShopImage;
    int OpenBoxId = 0;     ///< The box whose look presents the purchase.
    bool IsFront = false;  ///< Shown before "more items" is pressed.
    int LimitType = 0;
    int LimitValue = 0;
    bool LimitVisible = false;  ///< Still shown once the limit is reached.
    bool IsUse = false;         ///< Whether the shop offers it.
    std::vector<CRewardItem> RewardItem;
    ORVANE_DESCRIBE(ShopProductListData, Id, StringId, Condition, PrefabName, ShopType, TitleLangId, DescLangId,
                    BuyType, BuyPrice, Dollar, AppleProductId, GoogleProductId, ProductType, SortOrder,
                    ProductLabelLangId, ShopImage, OpenBoxId, IsFront, LimitType, LimitValue, LimitVisible, IsUse,
                    RewardItem)
};

/// A reward box: the set `RewardId` or, when there is no such set, one drawn from the range (both ends included).
struct BoxInfoData : Brel::ITableData {
    static constexpr int LevelBoxId = 1;  ///< Filled from LvBoxInfo.
    static constexpr int StarBoxId = 2;   ///< Filled from StarBoxInfo.

    int RewardId = 0;
    int RewardIdMin = 0;
    int RewardIdMax = 0;
    std::string ResourcesName;  ///< The box's look.
    ORVANE_DESCRIBE(BoxInfoData, Id, StringId, RewardId, RewardIdMin, RewardIdMax, ResourcesName)
};

/// A set of items that a box grants whole.
struct BoxRewardInfoData : Brel::ITableData {
    std::vector<CRewardItem> RewardItem;
    ORVANE_DESCRIBE(BoxRewardInfoData, Id, StringId, RewardItem)
};

/// One roll of a lobby box. The amount held of `CheckItemId` picks a tier; the lists have one entry per tier.
struct BoxInfo : Brel::ITableData {
    int CheckItemId = 0;
    int RewardItemId = 0;
    std::vector<int> CondCount;  ///< Ascending thresholds.
    std::vector<int> Rate;       ///< Chances, in ten-thousandths.
    std::vector<int> RewardCount;
};

struct LvBoxInfoData : BoxInfo {
    ORVANE_DESCRIBE(LvBoxInfoData, Id, StringId, CheckItemId, RewardItemId, CondCount, Rate, RewardCount)
};

struct StarBoxInfoData : BoxInfo {
    ORVANE_DESCRIBE(StarBoxInfoData, Id, StringId, CheckItemId, RewardItemId, CondCount, Rate, RewardCount)
};

}  // namespace Orvane
