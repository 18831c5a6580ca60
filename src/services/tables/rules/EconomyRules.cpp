/*
 * Checks the tables behind items, buffs, products and boxes, and the settings that name them.
 * CheckEconomyRules runs the groups in turn on one TableCheck, where faults add up instead of
 * ending the run. Most rules follow a reference from one row to another table; the rest guard
 * amounts, intervals and list sizes. A helper that answers null or false has already reported its
 * fault, so its caller just skips whatever depends on it.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "services/tables/CommonKey.h"
#include "services/tables/rules/TableCheck.h"

namespace Orvane {
namespace {

/// The products that screens sell by number: the heart refill, extra hearts, the no-ads pack and the two offers.
constexpr std::array NamedProducts{3001, 3002, 10102, 31035, 31056};

/// The row of a setting that has no default, or null after reporting that it is missing.
const CommonData* RequiredSetting(TableCheck& check, std::string_view key) {
    const CommonData* row = check.game.Common.GetData(key);
    check.Require(check.game.Common, row, fmt::format("{} is missing", key));
    return row;
}

void CheckSettings(TableCheck& check) {
    using namespace CommonKey;
    // These need only exist; their values are not looked at, so 0 is accepted.
    for (const auto key : {TUTORIAL_SKIP_LOBBY_LEVEL_NEW, NEWBIECARE_REWARD, NEWBIECARE_SPECIALBLOCK_NOTSTART,
                           LEVEL_UNLOCK_GOLDEN_AIM, LEVEL_UNLOCK_2ND_CONTENT, ENDLESS_STAMINA_COUNT})
        RequiredSetting(check, key);
    for (const auto key : {StarBox_Point_Interval, Level_Point_Interval, ENDLESS_AD_SECOND, CARDGAME_STAMINA_COUNT,
                           GOLDEN_AIM_COUNT, AD_GAME_CYCLE, AD_APP_OPEN_CYCLE})
        if (const auto* row = RequiredSetting(check, key)) check.Positive(*row, "Value", row->Value);
    for (const auto key :
         {StarBox_Point_Id, Level_Point_Id, Weekly_Challenge_Exp_ItemId, ENDLESS_STAMINA_ID, CARDGAME_STAMINA_ID})
        if (const auto* row = RequiredSetting(check, key)) check.Item(*row, row->Value);
    for (const auto key : {StarBox_RewardBox_Id, Level_RewardBox_Id})
        if (const auto* row = RequiredSetting(check, key)) check.Box(*row, row->Value);

    if (const auto* row = RequiredSetting(check, LEVEL_UNLOCK_AD_PACK))
        check.Positive(*row, "the interval in ArrayValue", row->ArrayValue.empty() ? 0 : row->ArrayValue.front());
    // Only the first offer may do without an item that the player must hold.
    for (const auto key : {PACKAGE_CONDITION_SSB, PACKAGE_CONDITION_SSSB}) {
        constexpr int NoItem = -1;
        const auto* row = RequiredSetting(check, key);
        // Leaving early here keeps the two index reads below within the list.
        if (!row || !check.Require(*row, row->ArrayValue.size() == 2, "ArrayValue needs two items")) continue;
        // A first item of -1 is accepted for PACKAGE_CONDITION_SSB alone; under the other key it
        // is looked up like any item id.
        if (key != PACKAGE_CONDITION_SSB || row->ArrayValue[0] != NoItem) check.Item(*row, row->ArrayValue[0]);
        check.Item(*row, row->ArrayValue[1]);
    }
}

void CheckItem(TableCheck& check, const ItemListData& item) {
    if (item.Visible) {
        check.Text(item, item.NameLangId);
        check.Text(item, item.DescLangId);
    }
    // Buff and booster items share their id with their buff or product, so the item's own id is
    // looked up in both cases.
    if (item.SubType == ItemSubType::Buff) check.Buff(item, item.Id);
    if (item.SubType == ItemSubType::Booster) check.Product(item, item.Id);
    // PostLoad has turned a maximum of 0 into Unlimited, so items without a limit skip this rule.
    if (item.MaxValue > 0 && item.MaxValue < ItemListData::Unlimited)
        check.Require(item, check.game.ItemConvert.GetData(item.Id), "has a maximum but no ItemConvert row");
}

/// Whether following the conversions from `start` comes to an end; a grant would otherwise recurse for ever.
bool ConversionEnds(const GameDataCenter& game, const ItemConvertData& start) {
    const ItemConvertData* row = &start;
    // A chain without repeats visits each row at most once, so Count() steps must run off its end.
    // With two rows, A to B to an item without a row ends in null after two steps, while A to B to
    // A still holds a row and fails. A row that merely leads into a circle fails too.
    for (int steps = 0; row && steps < game.ItemConvert.Count(); ++steps)
        row = game.ItemConvert.GetData(row->TargetItemId);
    return !row;
}

void CheckItems(TableCheck& check) {
    const GameDataCenter& game = check.game;
    for (const auto& row : game.ItemList.Values()) CheckItem(check, row);
    for (const auto& row : game.DefaultUserSetting.Values()) check.Item(row, row.ItemId);
    for (const auto& row : game.ItemLimit.Values()) check.Item(row, row.Id);

    check.Require(game.ItemResources, game.ItemResources.GetData(EItem::Heart), "hearts have no row");
    for (const auto& row : game.ItemResources.Values()) {
        check.Item(row, row.Id);
        check.Positive(row, "ChargeTime", row.ChargeTime);
        check.Positive(row, "ChargeMax", row.ChargeMax);
    }
    for (const auto& row : game.ItemConvert.Values()) {
        check.Item(row, row.Id);
        check.Reward(row, {row.TargetItemId, row.TargetItemValue});
        check.Require(row, ConversionEnds(game, row), "the conversions run in a circle");
    }
    for (const auto& row : game.ItemUnlock.Values()) {
        check.Item(row, row.Id);
        check.Product(row, row.Id);
    }
}

void CheckBuffs(TableCheck& check) {
    const GameDataCenter& game = check.game;
    // These ids come from the code and not from a row, so a missing one is reported against the
    // table.
    for (const int buffId : {EBuff::InfinityHeart, EBuff::WeeklyChallengePointDouble, EBuff::RemoveAds})
        check.Buff(game.BuffList, buffId);
    // A permanent buff is in force as soon as its model exists, and screens make models just to show a countdown.
    for (const auto& row : game.BuffList.Values())
        check.Require(row, row.PeriodType == EBuffPeriod::FixedTerm || row.Id == EBuff::RemoveAds,
                      "a timed buff is marked permanent");
    for (const auto& row : game.ItemInfinityBuff.Values()) {
        check.Item(row, row.Id);
        check.Buff(row, row.InfinityBuffId);
    }
}

void CheckProduct(TableCheck& check, const ShopProductListData& row) {
    check.Require(row, !row.RewardItem.empty(), "grants nothing");
    check.Rewards(row, row.RewardItem);
    for (const auto& key : {row.TitleLangId, row.DescLangId, row.ProductLabelLangId}) check.OptionalText(row, key);
    if (row.OpenBoxId != 0) check.Box(row, row.OpenBoxId);

    // The meaning of the id depends on the condition: an item for one type, a buff for the other.
    // Other types leave it unchecked.
    const auto [condition, conditionId] = row.Condition;
    if (condition == ShopVisibleConditionType::MustNotHaveItem) check.Item(row, conditionId);
    if (condition == ShopVisibleConditionType::MustNotHaveBuff) check.Buff(row, conditionId);

    if (row.BuyType == BuyType::Coin) check.Positive(row, "BuyPrice", row.BuyPrice);
    // An AdFree product needs a LimitValue even when its LimitType is 0. A Coin product with a
    // limit is reported, whatever its value.
    if (row.LimitType != 0 || row.BuyType == BuyType::AdFree) {
        check.Positive(row, "LimitValue", row.LimitValue);
        check.Require(row, row.BuyType == BuyType::Cash || row.BuyType == BuyType::AdFree,
                      "only store and advertisement purchases count towards a limit");
    }
}

void CheckProducts(TableCheck& check) {
    for (const int productId : NamedProducts) check.Product(check.game.ShopProductList, productId);
    // The views point into the table's own strings, which outlive this set.
    std::set<std::string_view> storeIds;
    for (const auto& row : check.game.ShopProductList.Values()) {
        CheckProduct(check, row);
        // An empty store id is reported without being inserted. Of two rows with the same id, the
        // later one is reported.
        if (row.BuyType == BuyType::Cash)
            check.Require(row, !row.GoogleProductId.empty() && storeIds.insert(row.GoogleProductId).second,
                          "needs a store id of its own");
    }
}

void CheckBoxContents(TableCheck& check, const BoxInfoData& box) {
    const auto& sets = check.game.BoxRewardInfo;
    // An existing RewardId is enough, and the range is then ignored. The level and star boxes are
    // exempt from both.
    if (box.Id == BoxInfoData::LevelBoxId || box.Id == BoxInfoData::StarBoxId || sets.GetData(box.RewardId)) return;
    if (!check.Require(box, box.RewardIdMin > 0 && box.RewardIdMin <= box.RewardIdMax, "has no reward set")) return;
    // Both ends count: 5 to 7 needs sets 5, 6 and 7. The first gap ends the search, so a wide
    // range yields one fault per box.
    for (int id = box.RewardIdMin; id <= box.RewardIdMax; ++id)
        if (!check.Require(box, sets.GetData(id), fmt::format("there is no reward set {}", id))) return;
}

void CheckLobbyBoxRoll(TableCheck& check, TableCheck::Place place, const BoxInfo& roll) {
    check.Item(place, roll.CheckItemId);
    check.Item(place, roll.RewardItemId);
    // Equal neighbours pass, as in 10, 10, 20; only a falling value is reported.
    check.Require(place, std::ranges::is_sorted(roll.CondCount), "CondCount is out of ascending order");
    // An empty CondCount still makes one tier, so Rate and RewardCount need at least one entry
    // each. Two thresholds need two entries; longer lists are accepted.
    const std::size_t tiers = std::max<std::size_t>(roll.CondCount.size(), 1);
    check.Require(place, roll.Rate.size() >= tiers && roll.RewardCount.size() >= tiers,
                  "needs a Rate and a RewardCount for each tier");
}

void CheckBoxes(TableCheck& check) {
    const GameDataCenter& game = check.game;
    for (const auto& row : game.BoxInfo.Values()) {
        check.Positive(row, "Id", row.Id);  // Box 0 stands for "no box" in other tables.
        CheckBoxContents(check, row);
    }
    for (const auto& row : game.BoxRewardInfo.Values()) check.Rewards(row, row.RewardItem);
    // The row is passed twice, as the place to name in a fault and as the roll to check.
    for (const auto& row : game.LvBoxInfo.Values()) CheckLobbyBoxRoll(check, row, row);
    for (const auto& row : game.StarBoxInfo.Values()) CheckLobbyBoxRoll(check, row, row);
}

}  // namespace

void CheckEconomyRules(TableCheck& check) {
    CheckSettings(check);
    CheckItems(check);
    CheckBuffs(check);
    CheckProducts(check);
    CheckBoxes(check);
}

}  // namespace Orvane
