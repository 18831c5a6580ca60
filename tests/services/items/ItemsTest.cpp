/*
 * Checks how amounts of items are spent, refilled by time, converted, limited and counted up, and
 * how buffs get and lose their time. Most tests set an exact amount, act through the controllers,
 * and read the amount back. Where time matters they move the test clock by hand, so a due time can
 * be hit to the second. Some edit table rows first, and put the tables back before a later step
 * needs the shipped values. The refill rules are also called directly, on an item entry and on a
 * bare amount and time.
 */
#include <limits>

#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/items/ItemRules.h"
#include "services/records/PlayerRecords.h"
#include "services/tables/GameDataCenter.h"
#include "support/services/ItemAmounts.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

using namespace EItem;
using ItemController::Amount;

class ItemsTest : public PlayerTest {
protected:
    // Replaces the entry instead of adding to it, so a test starts from this exact amount whatever
    // the player held before.
    static void Hold(int itemId, std::int64_t amount) { ItemController::ReplaceItem(ItemData(itemId, amount)); }
};

TEST_F(ItemsTest, FreeCoinsAreSpentBeforeBoughtOnes) {
    Hold(Coin_Free, 20);
    Hold(Coin_Cash, 50);
    // The two kinds together make 70, so 71 is refused. A refused spending must take nothing, or
    // the amounts at the end would be off.
    EXPECT_FALSE(ItemController::TryUseItem(Coin_Free, 71));
    // Bought coins cannot be covered by free ones: 51 is refused against 50, though 70 coins are
    // held in all.
    EXPECT_FALSE(ItemController::TryUseItem(Coin_Cash, 51));
    // Takes the 20 free coins first and the missing 10 from the bought ones, which leaves 0 and
    // 40.
    EXPECT_TRUE(ItemController::TryUseItem(Coin_Free, 30));
    EXPECT_EQ(Amount(Coin_Free), 0);
    EXPECT_EQ(Amount(Coin_Cash), 40);
}

TEST_F(ItemsTest, HeartsRechargeOnTheirScheduleAlsoWhileTheGameIsClosed) {
    const TimeSpan period = TimeSpan::FromSeconds(Tables().ItemResources.At(Heart).ChargeTime);
    const TimeSpan minute = TimeSpan::FromMinutes(1);
    Hold(Heart, 5);
    // Going from the full 5 to 4 starts the clock, so the first refill is due one period from
    // here.
    ItemController::TryUseItem(Heart, 1);
    TestClock().Advance(period - minute);
    // Spends the rest one minute before the refill is due. If this restarted the clock, the check
    // after the next minute would still find 0.
    ItemController::TryUseItem(Heart, 4);
    ItemController::CheckChargeItem(Heart);
    EXPECT_EQ(Amount(Heart), 0);
    TestClock().Advance(minute);
    ItemController::CheckChargeItem(Heart);
    EXPECT_EQ(Amount(Heart), 1) << "the second spending left the clock alone";

    // The amount and the time of the next refill must both be on disk, since the restart below
    // works out the missed refills from them.
    Await(GameService::SaveAllData());
    // Two periods and a minute pass while the game is closed, so the load adds two hearts to the
    // one held.
    TestClock().Advance(period + period + minute);
    Restart();
    EXPECT_EQ(Amount(Heart), 3);
    // A clock set back a day neither takes hearts away nor gives new ones.
    TestClock().Advance(-TimeSpan::FromDays(1));
    ItemController::CheckChargeItem(Heart);
    EXPECT_EQ(Amount(Heart), 3);
    // Many more periods have passed than hearts are missing, and the refill stops at 5.
    TestClock().Advance(TimeSpan::FromDays(30));
    ItemController::CheckChargeItem(Heart);
    EXPECT_EQ(Amount(Heart), 5);
}

TEST_F(ItemsTest, TimeRefillsWholeStepsAndMovesTheNextRefillPastNow) {
    using enum ResourcesChargeType;
    // secondsPast says how long ago the refill was due, and is negative when it is still to come.
    // amount is what the rule hands out, and nextSecondsFromNow is where the due time must stand
    // afterwards, so it equals -secondsPast when nothing moves. listed and cap set up the row in
    // the item list.
    struct Case {
        ResourcesChargeType type;
        std::int64_t chargeValue, held, secondsPast;
        std::int64_t amount, nextSecondsFromNow;
        bool listed = true;
        std::int64_t cap = 30;
    };
    // A refill every 1800 s up to 30, which the item list also caps at 30.
    const Case cases[] = {
        {ByTimeValue, 1, 2, 4000, 3, 1400},           // 2.2 periods past: the step due then and two more
        {ByTimeValue, 1, 28, 4000, 2, 1400},          // cut at the charge maximum
        {ByTimeValue, 1, 2, 0, 1, 1800},              // exactly due
        {ByTimeValue, 1, 2, -60, 0, 60},              // not yet due: nothing moves
        {ByTimeValue, 1, 30, 4000, 0, -4000},         // full: nothing moves
        {ByTimeValue, 1, 31, 4000, 0, -4000},         // nor past the maximum
        {DailyTimeSet, 1, 2, 4000, 0, -4000},         // a daily item never refills by time
        {ByTimeValue, 0, 25, 10, -5, -10, true, 20},  // filling up to a lower cap takes some away, and waits
        {ByTimeValue, 0, 2, 10, 28, 1790},            // no step: it fills up at once
        {ByTimePercent, 2500, 0, 0, 7, 1800},         // 30 x 2500 / 10000 = 7.5, cut to 7 a period
        {ByTimePercent, 2500, 0, 1800, 14, 1800},
        {ByTimeValue, 0, 2, 10, 28, 1790, false},  // nor does a row missing from the item list stop it
    };
    // The due time moves by whole steps from the old due time, not from now. At 4000 s past, three
    // steps of 1800 s give -4000 + 5400 = 1400 s from now, and this holds even when the amount is
    // cut from 3 to 2.
    for (const Case& c : cases) {
        TablesTest::EditRow(&GameDataCenter::ItemResources, Heart, [&](ItemResourcesData& row) {
            row.ChargeType = c.type;
            row.ChargeTime = 1800;
            row.ChargeValue = c.chargeValue;
            row.ChargeMax = 30;
        });
        TablesTest::EditRows(&GameDataCenter::ItemList, [&](std::vector<ItemListData>& rows) {
            const auto heart = std::ranges::find(rows, Heart, &ItemListData::Id);
            if (c.listed)
                heart->MaxValue = c.cap;
            else
                rows.erase(heart);
        });
        // The due times are compared for equality, so they are all built from this one reading of
        // the clock.
        const DateTime now = Clock::UtcNow();
        ItemData item(Heart, c.held);
        item.remainChargeTime = now.AddSeconds(static_cast<double>(-c.secondsPast));
        // The call returns the amount to add and writes the next due time into the entry it is
        // given, so both are checked.
        EXPECT_EQ(ItemResourceChargeUtils::GetCheckChargeItemAmount(item), c.amount) << c.held << " held";
        EXPECT_EQ(item.remainChargeTime.DateTime(), now.AddSeconds(static_cast<double>(c.nextSecondsFromNow)))
            << c.held << " held";
        // Each case edits the shipped rows afresh, so no case builds on the changes of the one
        // before.
        TablesTest::RestoreTables();
    }

    // No date at all counts from 1970: a refill is long due, and the next one falls on the period's grid from then.
    // A period of 1000 s does not divide the years before 1970, so counting from the year 1 would miss that grid.
    TablesTest::EditRow(&GameDataCenter::ItemResources, Heart, [](ItemResourcesData& row) { row.ChargeTime = 1000; });
    const auto& heart = Tables().ItemResources.At(Heart);
    const std::int64_t period = heart.ChargeTime * TimeSpan::TicksPerSecond;
    ItemData item(Heart, 2);
    item.remainChargeTime = DateTime::MinValue();
    // With a refill due since 1970 the entry fills up completely, from 2 to the charge maximum.
    EXPECT_EQ(ItemResourceChargeUtils::GetCheckChargeItemAmount(item), heart.ChargeMax - 2);
    const TimeSpan ahead = item.remainChargeTime.DateTime() - Clock::UtcNow();
    EXPECT_GT(ahead.Ticks(), 0);
    EXPECT_LE(ahead.Ticks(), period);
    // The next refill must be a whole number of periods after 1970. The time from year 1 to 1970
    // is 62,135,596,800 s, which is 800 s over a multiple of 1000, so a grid counted from year 1
    // would leave a remainder here.
    EXPECT_EQ((item.remainChargeTime.DateTime() - ItemData::DefaultRemainCharge()).Ticks() % period, 0);
}

// This form takes the id, amount and due time by themselves and returns the amount with the next
// due time, so there is no entry to change.
TEST_F(ItemsTest, TheRulesAnswerForAnAmountAndATimeAsTheyDoForAnEntry) {
    TablesTest::EditRow(&GameDataCenter::ItemResources, Heart, [](ItemResourcesData& row) { row.ChargeTime = 1800; });
    const DateTime now = Clock::UtcNow();
    const DateTime due = now.AddSeconds(-4000);
    using ItemResourceChargeUtils::GetCheckChargeItemAmount;
    // 2.2 periods past: the step due then and two more, and the next one 1400 s from now.
    const auto atTwo = GetCheckChargeItemAmount(Heart, 2, due);
    EXPECT_EQ(atTwo.amount, 3);
    // Three steps of 1800 s are added to the old due time, which keeps the rhythm of the refills.
    EXPECT_EQ(atTwo.nextRemainChargeTime, due.AddSeconds(5400));
    EXPECT_EQ(GetCheckChargeItemAmount(Heart, 4, due).amount, 1) << "cut at the charge maximum";
    // At the maximum nothing is given and the due time comes back as it went in.
    const auto full = GetCheckChargeItemAmount(Heart, 5, due);
    EXPECT_EQ(full.amount, 0);
    EXPECT_EQ(full.nextRemainChargeTime, due);
    EXPECT_EQ(GetCheckChargeItemAmount(Heart, 2, DateTime::MinValue()).amount, 3)
        << "no time at all is long due since 1970";
    TablesTest::EditRow(&GameDataCenter::ItemResources, Heart,
                        [](ItemResourcesData& row) { row.ChargeType = ResourcesChargeType::DailyTimeSet; });
    // The entry form leaves a daily item's time alone, as the table of cases above shows. This
    // form gives no amount either, but returns a time one ChargeTime after now, not after the old
    // due time.
    const auto daily = GetCheckChargeItemAmount(Heart, 2, due);
    EXPECT_EQ(daily.amount, 0);
    EXPECT_EQ(daily.nextRemainChargeTime, now.AddSeconds(1800)) << "a daily item only names its next day";
    // The calls below need the heart to refill by time again, with its shipped period.
    TablesTest::RestoreTables();

    // The clock starts when the amount drops below the charge maximum, and not while it is below.
    const TimeSpan period = TimeSpan::FromSeconds(Tables().ItemResources.At(Heart).ChargeTime);
    // The arguments are the amount after the change and then the one before it. From 5 to 4
    // crosses the maximum and yields a start time, from 4 to 3 does not, and coins get no refill
    // time at all.
    EXPECT_EQ(ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(Heart, 4, 5), now + period);
    EXPECT_FALSE(ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(Heart, 3, 4));
    EXPECT_FALSE(ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(Coin_Free, 0, 5));
    // Here the entry holds the amount after the spending and the second argument is the one
    // before. The start time is written into the entry, and a false answer leaves the entry's
    // default time untouched.
    ItemData spent(Heart, 4);
    EXPECT_TRUE(ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(spent, 5));
    EXPECT_EQ(spent.remainChargeTime.DateTime(), now + period);
    ItemData below(Heart, 3);
    EXPECT_FALSE(ItemResourceChargeUtils::CheckChargeResourceToUnderMaxValue(below, 4));
    EXPECT_EQ(below.remainChargeTime.DateTime(), ItemData::DefaultRemainCharge());
}

TEST_F(ItemsTest, WhatOverflowsIsConvertedDownTheChain) {
    Hold(Heart, 4);
    // Room for exactly one more, so that the overflow of the hearts overflows again.
    Hold(ExtraHeart, Tables().ItemList.At(ExtraHeart).MaxValue - 1);
    const std::int64_t coinsEach = Tables().ItemConvert.At(ExtraHeart).TargetItemValue;
    // One of the 4 hearts fits, as 5 is the maximum. Of the 3 left over, one fits as an
    // ExtraHeart, and the last 2 become coins at coinsEach apiece. The result lists what was
    // really received under each id.
    EXPECT_EQ(AmountsOf(ItemController::ChangeItem(ItemData(Heart, 4))),
              (ItemAmounts{{Coin_Free, 2 * coinsEach}, {ExtraHeart, 1}, {Heart, 1}}));
    // An unknown id is an error to the controller, while the reward helper answers with an empty
    // list.
    EXPECT_THROW(ItemController::ChangeItem(ItemData(4242, 1)), std::invalid_argument);
    EXPECT_TRUE(RewardHelper::GetReward(ItemData(4242, 1)).empty());
}

TEST_F(ItemsTest, AGrantTurnsIntoItsTargetUpToTheConditionLevel) {
    constexpr int Ball = 30001;
    TablesTest::EditRow(&GameDataCenter::ItemConvert, Ball, [](ItemConvertData& row) { row.ConditionLevel = 10; });
    // The condition level itself still converts, so the steps around 10 matter: 10 gives a target
    // and 11 does not.
    for (const auto& [level, converts] : {std::pair{1, true}, {10, true}, {11, false}}) {
        GameService::UserData().stageLevel = level;
        const std::optional<ItemData> target = ItemDataUtils::CheckLevelConditionConvertItem(Ball);
        EXPECT_EQ(target.has_value(), converts) << "stage " << level;
        if (target) EXPECT_EQ(target->itemId, Coin_Free);
    }
    EXPECT_FALSE(ItemDataUtils::CheckConvertItem(Ball)) << "what overflows converts only with no level";

    UserItemData one;
    one.listItems.emplace_back(Coin_Free, 7);
    EXPECT_FALSE(ItemDataUtils::CheckDefaultItemData(one)) << "an inventory with anything in it gets nothing";
    EXPECT_EQ(one.listItems.size(), 1u);
    UserItemData none;
    EXPECT_TRUE(ItemDataUtils::CheckDefaultItemData(none));
    // An empty inventory gets one entry for each row of the default settings.
    EXPECT_EQ(none.listItems.size(), Tables().DefaultUserSetting.Count());
}

TEST_F(ItemsTest, ALimitUsesAGrantUpButNeverDeducts) {
    // Ties ExtraHeart to the amount of Heart: what is held of the checked item is taken off each
    // grant.
    TablesTest::EditRows(&GameDataCenter::ItemLimit, [](std::vector<ItemLimitData>& rows) {
        rows.emplace_back().Id = ExtraHeart;
        rows.back().CheckItemId = Heart;
    });
    Hold(ExtraHeart, 6);
    Hold(Heart, 3);
    // 3 of the 5 granted are used up by the 3 hearts held, so 6 grows by 2 to 8.
    ItemController::ChangeItem(ItemData(ExtraHeart, 5));
    EXPECT_EQ(Amount(ExtraHeart), 8);
    Hold(Heart, 9);
    // 1 less 9 would be -8, but a grant stops at nothing, and the 8 held stay.
    ItemController::ChangeItem(ItemData(ExtraHeart, 1));
    EXPECT_EQ(Amount(ExtraHeart), 8);
}

TEST_F(ItemsTest, ACountUpEndsExactlyUnlessTheItemIsReplaced) {
    Hold(StarPoint, 0);
    // The amount climbs over the following frames instead of jumping, so reading it early gives a
    // value on the way.
    ItemController::ChangeItem(ItemData(StarPoint, 1001), {.increaseAction = true});
    // About half way through the count; the wide margin leaves room for how the frames fall.
    StepFrames(6);
    EXPECT_NEAR(Amount(StarPoint), 500, 100);
    StepSeconds(1);
    EXPECT_EQ(Amount(StarPoint), 1001);
    ItemController::ChangeItem(ItemData(StarPoint, 1001), {.increaseAction = true});
    // Replacing the item in the middle of a count must end that count, or the frames that follow
    // would write over the 3.
    Hold(StarPoint, 3);
    StepSeconds(1);
    EXPECT_EQ(Amount(StarPoint), 3);
}

TEST_F(ItemsTest, BuffTimeAddsUpFromTheLaterOfNowAndItsEnd) {
    EXPECT_FALSE(BuffUtils::CheckValid(EBuff::RemoveAds));
    // A grant of 0 seconds is enough for this buff: it is not valid before, and is still valid 70
    // minutes later.
    BuffContainer::AddBuffRemainTime(EBuff::RemoveAds, 0);
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, 600);
    // 600 s and 3600 s make 70 minutes together. The buff is valid at 69 and no longer at 70, so
    // the end itself is outside.
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, 3600);
    TestClock().Advance(TimeSpan::FromMinutes(69));
    EXPECT_TRUE(BuffUtils::CheckValid(EBuff::InfinityHeart));
    TestClock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(BuffUtils::CheckValid(EBuff::InfinityHeart));
    EXPECT_TRUE(BuffUtils::CheckValid(EBuff::RemoveAds));
}

TEST_F(ItemsTest, ABuffIsValidByItsTableRowAndUntilItsEnd) {
    using BuffModelFactory::IsHaveBuffId;
    constexpr int Unlisted = 777;
    // CreateOrGet makes a buff that is missing, so this must not be used before the checks that no
    // buff exists.
    const auto endOf = [](int buffId) { return BuffModelFactory::CreateOrGet(buffId)->RemainTime.Value().DateTime(); };
    const DateTime now = Clock::UtcNow();
    // Counts from the fixed start of the test, so the same number means the same moment after the
    // clock has been moved.
    const auto hence = [&](double minutes) { return now.AddMinutes(minutes); };

    EXPECT_FALSE(BuffUtils::CheckValid(EBuff::RemoveAds));
    EXPECT_FALSE(BuffUtils::CheckValid(Unlisted));
    EXPECT_FALSE(IsHaveBuffId(EBuff::RemoveAds) || IsHaveBuffId(Unlisted)) << "asking makes no buff";
    BuffContainer::AddBuffRemainTime(Unlisted, 3600);
    EXPECT_FALSE(BuffUtils::CheckValid(Unlisted)) << "a buff the table lacks is kept, but never valid";
    EXPECT_TRUE(IsHaveBuffId(Unlisted));

    // Of two saved entries, the values add up and the later one's end stands.
    BuffContainer::ChangeData(
        BuffData{.BuffId = EBuff::InfinityHeart, .BuffValue = 2, .RemainTime = hence(120).Ticks()});
    // The end comes from the entry applied last, even though it is the earlier moment: 60 minutes,
    // not 120. The values become 2 + 3 = 5.
    BuffContainer::ChangeData(
        BuffData{.BuffId = EBuff::InfinityHeart, .BuffValue = 3, .RemainTime = hence(60).Ticks()});
    EXPECT_EQ(BuffModelFactory::CreateOrGet(EBuff::InfinityHeart)->BuffValue.Value(), 5);
    EXPECT_EQ(endOf(EBuff::InfinityHeart), hence(60));
    // Negative seconds shorten a running buff: 60 minutes less 1800 s leaves 30.
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, -1800);
    EXPECT_EQ(endOf(EBuff::InfinityHeart), hence(30));

    // A clock set back leaves the end where it was, and a grant adds to that end.
    TestClock().Advance(-TimeSpan::FromDays(1));
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, 600);
    EXPECT_EQ(endOf(EBuff::InfinityHeart), hence(40));
    TestClock().Advance(TimeSpan::FromDays(1) + TimeSpan::FromMinutes(40));
    EXPECT_FALSE(BuffUtils::CheckValid(EBuff::InfinityHeart)) << "it ends at its end";

    // One that ended yesterday starts again from now.
    TestClock().Advance(TimeSpan::FromDays(1));
    // The old end lies a day back, so adding to it would give a buff that is already over.
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, 3600);
    EXPECT_EQ(endOf(EBuff::InfinityHeart), Clock::UtcNow().AddHours(1));
}

TEST_F(ItemsTest, StoredAmountsAndEndsAddUpWithoutOverflow) {
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    // Adding 100 to this would pass the largest 64-bit value and wrap to a negative amount.
    Hold(Coin_Free, Most - 5);
    RewardHelper::GetReward(ItemData(Coin_Free, 100));
    EXPECT_GT(Amount(Coin_Free), 0);

    // One hour before the last date there is, so the 7200 s added below would run an hour past it.
    const std::int64_t end = DateTime::MaxTicks - TimeSpan::TicksPerHour;
    BuffContainer::ChangeData(BuffData{.BuffId = EBuff::InfinityHeart, .BuffValue = Most, .RemainTime = end});
    BuffContainer::ChangeData(BuffData{.BuffId = EBuff::InfinityHeart, .BuffValue = 1, .RemainTime = end});
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, 7200);
    const auto buff = BuffModelFactory::CreateOrGet(EBuff::InfinityHeart);
    EXPECT_EQ(buff->BuffValue.Value(), Most);
    // The end is held at the last date, with a second allowed for rounding.
    EXPECT_GE(buff->RemainTime.Value().Ticks(), DateTime::MaxTicks - TimeSpan::TicksPerSecond);
}

}  // namespace
}  // namespace Orvane
