/*
 * Holds the player's records to the ranges of RecordBounds and keeps the tutorials already seen as
 * hashes. Each Check throws at its first value out of range and changes nothing, so a record that
 * passes may still need the load's repairs. WatchTutorial and IsWatchedTutorial share one list and
 * meet in Hash: a key is found again only while it gives the same number.
 */
#include "services/records/PlayerRecords.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/common/Well512.h"

namespace Orvane {

std::string NewGuestName() {
    // Both bounds have six digits, so D6 never has to pad.
    return Format("Guest_{0:D6}", Well512::Next(100001, 999999));
}

namespace {

using Brel::RequireWithin;
using namespace RecordBounds;

void RequireTime(std::string_view member, std::int64_t ticks) {
    RequireWithin(member, ticks, 0, DateTime::MaxTicks);
}

void RequireEntries(std::string_view member, std::size_t count) {
    RequireWithin(member, static_cast<std::int64_t>(count), 0, static_cast<std::int64_t>(Entries));
}

}  // namespace

// The checks hold what play can give; repairs that the load makes (an endless level of 0 or less becomes 1, an empty
// nickname a guest name) are left to the load.
void UserData::Check() const {
    RequireTime("saveDataDateTimeTicks", saveDataDateTimeTicks);
    RequireWithin("stageLevel", stageLevel, 1, Count);
    RequireWithin("stageInfinityLevel", stageInfinityLevel, std::numeric_limits<int>::min(), Count);
    RequireWithin("serialWinCount", serialWinCount, 0, Count);
    RequireWithin("serialLoseCount", serialLoseCount, 0, Count);
    // A guest name, or one that the nickname popup let through, is a dozen characters.
    constexpr std::int64_t NicknameUnits = 64;
    // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
    // twice.
    RequireWithin("nickName", Strings::Utf16Length(nickName.Value()), 0, NicknameUnits);
}

void UserItemData::Check() const {
    RequireEntries("listItems", listItems.size());
    RequireEntries("purchaseDatas", purchaseDatas.size());
    RequireEntries("grantedTransactionIds", grantedTransactionIds.size());
    for (const ItemData& item : listItems) {
        RequireWithin("itemValue", item.itemValue, 0, Amount);
        RequireWithin("itemLevel", item.itemLevel, 0, Count);
        RequireTime("remainChargeTime", item.remainChargeTime);
    }
    for (const PurchaseData& purchase : purchaseDatas) {
        RequireWithin("buyCount", purchase.buyCount, 0, Count);
        RequireTime("purchasedTickTime", purchase.purchasedTickTime);
    }
}

void UserBuffData::Check() const {
    RequireEntries("listBuffs", listBuffs.size());
    RequireEntries("grantedTransactionIds", grantedTransactionIds.size());
    for (const BuffData& buff : listBuffs) {
        RequireWithin("BuffValue", buff.BuffValue, -Amount, Amount);
        RequireTime("RemainTime", buff.RemainTime);
    }
}

void UserWeeklyChallengeData::Check() const {
    RequireWithin("ChallengeId", ChallengeId, -1, Count);
    RequireWithin("RewardId", RewardId, 0, Count);
}

void UserDailyChallengeData::Check() const {
    RequireTime("recordDateTime", recordDateTime.Ticks());
    RequireWithin("rewardIndex", rewardIndex, -1, Count);
    RequireWithin("score", score, 0, Amount);
    // A new record starts at the largest float, so a tighter limit here would reject it.
    Brel::RequireReal("clearTime", clearTime, 0.0, std::numeric_limits<float>::max());
}

void UserDailyRewardData::Check() const {
    RequireWithin("dailyCount", dailyCount, 0, Count);
    RequireTime("lastRewardedDateTime", lastRewardedDateTime.Ticks());
}

void UserEventLogData::Check() const {
    RequireWithin("adShowCount", adShowCount, 0, Count);
    RequireWithin("rewardAdCompleteCount", rewardAdCompleteCount, 0, Count);
    // The limit of 10^15 lies below 2^53, so the cast to double is exact.
    Brel::RequireReal("adRevenueAmount", adRevenueAmount, 0.0, static_cast<double>(Amount));
}

void UserTutorialData::Check() const {
    // Any int can be a hash, so only the length is checked.
    RequireEntries("hashTutorialData", hashTutorialData.size());
}

// Units at even positions go into the first lane, those at odd ones into the second, up to the
// first zero unit. The arithmetic is unsigned, so overflow wraps. For "a", unit 97, the first lane
// becomes 5381 * 33 ^ 97 = 177604, the second stays 5381, and the result is 372029373.
int UserTutorialData::Hash(std::string_view key) {
    const std::u16string units = Strings::ToUtf16(key);
    std::array<std::uint32_t, 2> lanes{5381, 5381};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = lanes[i % 2] * 33 ^ units[i];
    return static_cast<int>(lanes[0] + lanes[1] * 1566083941);
}

// Keys whose hashes collide count as one guide.
bool UserTutorialData::IsWatchedTutorial(std::string_view key) const {
    return std::ranges::count(hashTutorialData, Hash(key)) > 0;
}

void UserTutorialData::WatchTutorial(std::string_view key) {
    const int hash = Hash(key);
    Log::Info(Format("tutorial hash = {0}", hash));
    Log::Info(Format("tutorial Contains = {0}", IsWatchedTutorial(key)));
    // Erasing first leaves one entry however often a guide is watched, and moves it to the end.
    std::erase(hashTutorialData, hash);
    hashTutorialData.push_back(hash);
}

}  // namespace Orvane
