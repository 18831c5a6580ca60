#pragma once

#include <limits>
#include <vector>

#include "engine/core/Reactive.h"
#include "foundation/storage/StoredType.h"
#include "services/items/ItemData.h"
#include "services/screens/ControllerFactory.h"

// What is kept of a player: eight records, each in a file of its own. Member names and order are the stored form.
namespace Orvane {

/// The bounds of what play can give, for the records' checks. Each lies far beyond any player's reach, and sums and
/// products of a few of them still fit 64 bits.
namespace RecordBounds {
/// Stage levels, endless levels, streaks and counts of games or advertisements.
inline constexpr std::int64_t Count = 100'000'000;
/// An item's amount, a buff's value, a score.
inline constexpr std::int64_t Amount = 1'000'000'000'000'000;
/// Entries of a list: transactions, tutorials, items.
inline constexpr std::size_t Entries = 100'000;
}  // namespace RecordBounds

/// "Guest_" and six digits.
std::string NewGuestName();

struct UserData : Brel::IDataSource {
    Brel::SecureLong saveDataDateTimeTicks;
    Brel::SecureInt stageLevel = 1;  ///< The next stage to play.
    Brel::SecureInt stageInfinityLevel = 1;
    Brel::SecureInt serialWinCount;
    Brel::SecureInt serialLoseCount;
    Brel::SecureBool serialWinRewarded;
    Brel::SecureString nickName = NewGuestName();

    DateTime SaveDateTime() const { return DateTime(saveDataDateTimeTicks, DateTimeKind::Utc); }

    /// Throws Brel::ImplausibleValue for a value that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserData, Orvane";
    ORVANE_DESCRIBE(UserData, saveDataDateTimeTicks, stageLevel, stageInfinityLevel, serialWinCount, serialLoseCount,
                    serialWinRewarded, nickName)
};

/// How often a product has been bought in its present limit period.
struct PurchaseData {
    PurchaseData() = default;
    PurchaseData(int productId, int count)
        : shopId(productId), buyCount(count), purchasedTickTime(Clock::UtcNow().Ticks()) {}

    int shopId = 0;
    int buyCount = 0;
    std::int64_t purchasedTickTime = 0;

    static constexpr std::string_view StoredTypeName = "Orvane.Items.PurchaseData, Orvane";
    ORVANE_DESCRIBE(PurchaseData, shopId, buyCount, purchasedTickTime)
};

/// The amounts are those of the last save; while the game runs, the item models are the truth.
struct UserItemData : Brel::IDataSource {
    std::vector<ItemData> listItems;
    std::vector<PurchaseData> purchaseDatas;
    /// Store transactions whose goods are in this record, so that one delivered again is not granted twice.
    std::vector<std::string> grantedTransactionIds;

    /// Throws Brel::ImplausibleValue for a value that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserItemData, Orvane";
    ORVANE_DESCRIBE(UserItemData, listItems, purchaseDatas, grantedTransactionIds)
};

struct BuffData {
    Brel::SecureInt BuffId;
    Brel::SecureLong BuffValue;
    Brel::SecureInt BuffUseValue;
    Brel::SecureLong RemainTime = DateTime(1971, 1, 1).Ticks();  ///< When it ends, in UTC ticks.

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.BuffData, Orvane";
    ORVANE_DESCRIBE(BuffData, BuffId, BuffValue, BuffUseValue, RemainTime)
};

struct UserBuffData : Brel::IDataSource {
    std::vector<BuffData> listBuffs;
    /// As in UserItemData: the two files are not written in one step.
    std::vector<std::string> grantedTransactionIds;

    /// Throws Brel::ImplausibleValue for a value that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserBuffData, Orvane";
    ORVANE_DESCRIBE(UserBuffData, listBuffs, grantedTransactionIds)
};

struct UserWeeklyChallengeData : Brel::IDataSource {
    Brel::SecureInt ChallengeId = -1;  ///< -1 until a week is known.
    Brel::SecureInt RewardId = 1;      ///< The next reward of the week.

    /// Throws Brel::ImplausibleValue for a value that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserWeeklyChallengeData, Orvane";
    ORVANE_DESCRIBE(UserWeeklyChallengeData, ChallengeId, RewardId)
};

struct UserDailyChallengeData : Brel::IDataSource {
    Brel::SecureDateTime recordDateTime;
    Brel::SecureInt rewardIndex;  ///< The last score reward claimed.
    Brel::SecureInt score;
    Brel::SecureFloat clearTime = std::numeric_limits<float>::max();
    bool isHavePlayToday = false;

    /// Throws Brel::ImplausibleValue for a value that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserDailyChallengeData, Orvane";
    ORVANE_DESCRIBE(UserDailyChallengeData, recordDateTime, rewardIndex, score, clearTime, isHavePlayToday)
};

struct UserDailyRewardData : Brel::IDataSource {
    Brel::SecureInt dailyCount;
    Brel::SecureDateTime lastRewardedDateTime = DateTime(1970, 1, 1);

    /// Throws Brel::ImplausibleValue for a value that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserDailyRewardData, Orvane";
    ORVANE_DESCRIBE(UserDailyRewardData, dailyCount, lastRewardedDateTime)
};

struct UserEventLogData : Brel::IDataSource {
    Brel::SecureInt userTierBM;
    Brel::SecureInt userTierBalance;
    Brel::SecureInt adShowCount;
    Brel::SecureInt rewardAdCompleteCount;
    Brel::SecureDouble adRevenueAmount;

    /// Throws Brel::ImplausibleValue for a value that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserEventLogData, Orvane";
    ORVANE_DESCRIBE(UserEventLogData, userTierBM, userTierBalance, adShowCount, rewardAdCompleteCount, adRevenueAmount)
};

/// The guides that the player has seen, as hashes of their keys.
struct UserTutorialData : Brel::IDataSource {
    std::vector<int> hashTutorialData;

    /// Stored files depend on it, so it may never change.
    static int Hash(std::string_view key);
    bool IsWatchedTutorial(std::string_view key) const;
    /// Does not save.
    void WatchTutorial(std::string_view key);

    /// Throws Brel::ImplausibleValue for a value that no play gives.
    void Check() const;

    static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserTutorialData, Orvane";
    ORVANE_DESCRIBE(UserTutorialData, hashTutorialData)
};

/// The nickname, for screens to watch.
struct UserDataModel : IModel {
    Reactive<std::string> UserNickName;
};

}  // namespace Orvane
