/*
 * Gives names to the text keys by which settings are looked up, so that a misspelt constant fails
 * to compile where a misspelt literal would just miss its row. The strings must match the
 * `StringId` column exactly. A key does not tell whether its setting is held in `Value` or in
 * `ArrayValue`; the code that reads it has to know.
 */
#pragma once

#include <string_view>

/// The keys of the Common table; assets/tables/Common.csv says what each one sets.
namespace Orvane::CommonKey {

// In this first group the constants are named differently from their strings, so a search of the
// table needs the string, not the constant's name.
inline constexpr std::string_view StarBox_RewardBox_Id = "B_STAR_REWARD_BOX_ID";
inline constexpr std::string_view StarBox_Point_Interval = "B_STAR_REWARD_POINT_INTERVAL";
inline constexpr std::string_view StarBox_Point_Id = "B_STAR_REWARD_POINT_ITEMID";
// The level keys mirror the three star box keys above: a box, an interval and a point item.
inline constexpr std::string_view Level_RewardBox_Id = "B_LEVEL_REWARD_BOX_ID";
inline constexpr std::string_view Level_Point_Interval = "B_LEVEL_REWARD_POINT_INTERVAL";
inline constexpr std::string_view Level_Point_Id = "B_LEVEL_REWARD_POINT_ITEMID";
inline constexpr std::string_view Lobby_UI_Start_Index = "LOBBY_UI_START_INDEX";
inline constexpr std::string_view Weekly_Challenge_Exp_ItemId = "EVENT_WEEKLY_CHALLENGE_ITEM";

// From here to the last key of this group each constant is spelt like its string. Renaming a
// constant leaves the string, and so the lookup, as it was.
inline constexpr std::string_view LEVEL_UNLOCK_DAILY_REWARD = "LEVEL_UNLOCK_DAILY_REWARD";
inline constexpr std::string_view LEVEL_UNLOCK_WEEKLY_CHALLENGE = "LEVEL_UNLOCK_WEEKLY_CHALLENGE";
inline constexpr std::string_view LEVEL_UNLOCK_4TH_CONTENT = "LEVEL_UNLOCK_4TH_CONTENT";
inline constexpr std::string_view LEVEL_UNLOCK_2ND_CONTENT = "LEVEL_UNLOCK_2ND_CONTENT";
inline constexpr std::string_view LEVEL_UNLOCK_SERIAL_WIN = "LEVEL_UNLOCK_SERIAL_WIN";
inline constexpr std::string_view LEVEL_UNLOCK_AD_PACK = "LEVEL_UNLOCK_AD_PACK";
// A key of its own that merely begins with the one above; keys have to be compared whole.
inline constexpr std::string_view LEVEL_UNLOCK_AD_PACK_LOBBY = "LEVEL_UNLOCK_AD_PACK_LOBBY";
inline constexpr std::string_view LEVEL_UNLOCK_REVIEW = "LEVEL_UNLOCK_REVIEW";
inline constexpr std::string_view LEVEL_UNLOCK_AD_GAME = "LEVEL_UNLOCK_AD_GAME";
inline constexpr std::string_view LEVEL_UNLOCK_AD_CONTINUE_GAME = "LEVEL_UNLOCK_AD_CONTINUE_GAME";
inline constexpr std::string_view LEVEL_UNLOCK_AD_APP_OPEN = "LEVEL_UNLOCK_AD_APP_OPEN";
inline constexpr std::string_view LEVEL_UNLOCK_GOLDEN_AIM = "LEVEL_UNLOCK_GOLDEN_AIM";
inline constexpr std::string_view AD_GAME_CYCLE = "AD_GAME_CYCLE";
inline constexpr std::string_view AD_APP_OPEN_CYCLE = "AD_APP_OPEN_CYCLE";
inline constexpr std::string_view SYSTEM_MAIN_SERIAL_WIN_BONUS = "SYSTEM_MAIN_SERIAL_WIN_BONUS";
inline constexpr std::string_view SYSTEM_MAIN_SERIAL_WIN_REWARD = "SYSTEM_MAIN_SERIAL_WIN_REWARD";
inline constexpr std::string_view SYSTEM_STAGE_DIFFICULTY_REF_TABLE = "SYSTEM_STAGE_DIFFICULTY_REF_TABLE";
inline constexpr std::string_view SYSTEM_STAGE_DIFFICULTY_REF_FORMULA = "SYSTEM_STAGE_DIFFICULTY_REF_FORMULA";
inline constexpr std::string_view TUTORIAL_SKIP_LOBBY_LEVEL = "TUTORIAL_SKIP_LOBBY_LEVEL";
inline constexpr std::string_view TUTORIAL_SKIP_LOBBY_INGAME = "TUTORIAL_SKIP_LOBBY_INGAME";
// Separate from `TUTORIAL_SKIP_LOBBY_LEVEL`, and not a replacement for it in the table: each names
// its own row.
inline constexpr std::string_view TUTORIAL_SKIP_LOBBY_LEVEL_NEW = "TUTORIAL_SKIP_LOBBY_LEVEL_NEW";
inline constexpr std::string_view NEWBIECARE_REWARD = "NEWBIECARE_REWARD";
inline constexpr std::string_view NEWBIECARE_SPECIALBLOCK_NOTSTART = "NEWBIECARE_SPECIALBLOCK_NOTSTART";
inline constexpr std::string_view GOLDEN_AIM_COUNT = "GOLDEN_AIM_COUNT";
// An id and a count that belong together, as do the two `CARDGAME_STAMINA` keys below.
inline constexpr std::string_view ENDLESS_STAMINA_ID = "ENDLESS_STAMINA_ID";
inline constexpr std::string_view ENDLESS_STAMINA_COUNT = "ENDLESS_STAMINA_COUNT";
inline constexpr std::string_view ENDLESS_AD_SECOND = "ENDLESS_AD_SECOND";
inline constexpr std::string_view CARDGAME_STAMINA_ID = "CARDGAME_STAMINA_ID";
inline constexpr std::string_view CARDGAME_STAMINA_COUNT = "CARDGAME_STAMINA_COUNT";
inline constexpr std::string_view PACKAGE_CONDITION_SSB = "PACKAGE_CONDITION_SSB";
// One letter longer than the key above, and the compiler accepts either in place of the other.
inline constexpr std::string_view PACKAGE_CONDITION_SSSB = "PACKAGE_CONDITION_SSSB";
inline constexpr std::string_view COLLECTION_CATEGORY_ORDER = "COLLECTION_CATEGORY_ORDER";

/// Followed by a language code: whether that language is offered.
inline constexpr std::string_view UseLanguagePrefix = "USE_LANGUAGE_";

}  // namespace Orvane::CommonKey
