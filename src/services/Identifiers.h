#pragma once

#include "engine/core/Describe.h"

// The numbers below are written into tables, saved records and analytics events, so none of them may change.

namespace Orvane {

/// The items that the code knows by name. They are plain integers, like every other id of the ItemList table.
namespace EItem {
inline constexpr int Heart = 100;       ///< The energy that a game costs; it recharges.
inline constexpr int ExtraHeart = 101;  ///< A spare that the player turns into a heart.
inline constexpr int Coin_Free = 500;   ///< Coins earned in play.
inline constexpr int Coin_Cash = 501;   ///< Coins bought with money.
inline constexpr int StarTotalRank = 6001;
inline constexpr int StarPoint = 6002;
inline constexpr int LevelPoint = 6003;
inline constexpr int BuddyPoint = 6010;  ///< Mascot food.
inline constexpr int WeeklyChallengePoint = 6020;
inline constexpr int Decopoint = 6030;  ///< The mascot's level.
inline constexpr int MMR = 6040;        ///< The player's rating.
inline constexpr int RemoveAds = 50000;
}  // namespace EItem

/// The buffs that the code knows by name, plain integers too.
namespace EBuff {
inline constexpr int InfinityHeart = 10100;
inline constexpr int WeeklyChallengePointDouble = 10101;
inline constexpr int RemoveAds = 50000;
}  // namespace EBuff

/// A ball's inventory item, and the product that sells it, is this plus the ball's number.
inline constexpr int BallItemBase = 30000;

constexpr bool IsBallItem(int itemId) {
    return itemId >= BallItemBase && itemId < BallItemBase + 10000;
}

enum class EBuffPeriod {
    Infinity = 0,   ///< Lasts for ever once owned.
    FixedTerm = 1,  ///< Lasts until its end time.
};
ORVANE_ENUM(EBuffPeriod, Infinity, FixedTerm)

enum class ItemSubType { Resource = 1, Coin, Booster, Item, WinBonus, Point, Buff, Profile };
ORVANE_ENUM(ItemSubType, Resource, Coin, Booster, Item, WinBonus, Point, Buff, Profile)

enum class ResourcesChargeType { None = 0, DailyTimeSet, ByTimeValue, ByTimePercent };
ORVANE_ENUM(ResourcesChargeType, None, DailyTimeSet, ByTimeValue, ByTimePercent)

enum class EGameMode {
    Main = 0,      ///< A stage game, as the lobby asks for it.
    InfinityMode,  ///< What a stage game becomes once the last stage is passed.
    DailyChallenge,
};
ORVANE_ENUM(EGameMode, Main, InfinityMode, DailyChallenge)

/// The result of a game operation; everything but `SUCCESS` is a failure. The names reach analytics as spelled here.
enum class GameErrorCode {
    FATAL = -1,
    SUCCESS = 0,
    START = 10000,
    NO_TABLE = 10001,
    NOT_ENOUGH_MONEY = 10002,
    IAP_USER_CANCELLED = 11001,
    CANT_RECEIVE_FIRBASE_FUNCTION = 12000,
    NICKNAME_EMPTY = 13000,
    NICKNAME_BANNED_WORD = 13001,
    NICKNAME_INVALID = 13002,
    NICKNAME_SAME = 13003,
    NICKNAME_TOSHORT = 13004,
    NICKNAME_TOLONG = 13005,
};
ORVANE_ENUM(GameErrorCode, FATAL, SUCCESS, START, NO_TABLE, NOT_ENOUGH_MONEY, IAP_USER_CANCELLED,
            CANT_RECEIVE_FIRBASE_FUNCTION, NICKNAME_EMPTY, NICKNAME_BANNED_WORD, NICKNAME_INVALID, NICKNAME_SAME,
            NICKNAME_TOSHORT, NICKNAME_TOLONG)

enum class GameFailType {
    Fail = 0,  ///< The board was lost.
    TimeOver,
    Stop,  ///< The player gave up from the pause.
};
ORVANE_ENUM(GameFailType, Fail, TimeOver, Stop)

enum class ProductType { Consumable = 0, NonConsumable };
ORVANE_ENUM(ProductType, Consumable, NonConsumable)

enum class ShopVisibleConditionType { None = 0, MustNotHaveItem, MustNotHaveBuff };
ORVANE_ENUM(ShopVisibleConditionType, None, MustNotHaveItem, MustNotHaveBuff)

enum class NotificationType { ChargeHeart = 0, WeeklyChallenge, LongTimeNoSee, FirstChargeHeart };
ORVANE_ENUM(NotificationType, ChargeHeart, WeeklyChallenge, LongTimeNoSee, FirstChargeHeart)

/// How a product is paid for: `Cash` in the store, `AdFree` by watching a rewarded advertisement.
enum class BuyType { Coin = 1, Diamond, Cash, Free, AdFree };
ORVANE_ENUM(BuyType, Coin, Diamond, Cash, Free, AdFree)

/// Players read `Boss` as "hard" and `Hard_Boss` as "challenge". A daily challenge has `None`.
enum class StageDifficultyType { None = 0, Normal, Boss, Hard_Boss };
ORVANE_ENUM(StageDifficultyType, None, Normal, Boss, Hard_Boss)

}  // namespace Orvane
