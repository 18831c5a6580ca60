/*
 * Reads settings from the Common table by key and supplies a default where there is none. Find is
 * the one access to the table, and Value, ArrayValue and IsOn each turn its null into a default;
 * the named getters only bind a key to one of them. Nothing is cached, so a setting asked for
 * before the tables load gives the default, and later the value of its row.
 */
#include "services/common/CommonStaticValue.h"

#include "services/tables/CommonKey.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::CommonStaticValue {
namespace {

const CommonData* Find(std::string_view key) {
    // Advertisement hooks may ask before the tables have loaded.
    const GameDataCenter* tables = TableLoader<GameDataCenter>::Table();
    return tables ? tables->Common.GetData(key) : nullptr;
}

// Only a missing row takes the default: a row with 0 or less is off even where whenMissing is
// true.
bool IsOn(std::string_view key, bool whenMissing) {
    const CommonData* row = Find(key);
    return row ? row->Value > 0 : whenMissing;
}

}  // namespace

int Value(std::string_view key, int whenMissing) {
    const CommonData* row = Find(key);
    return row ? row->Value : whenMissing;
}

std::vector<int> ArrayValue(std::string_view key) {
    const CommonData* row = Find(key);
    return row ? row->ArrayValue : std::vector<int>{};
}

int GetLevelUnlockSerialWin() {
    return Value(CommonKey::LEVEL_UNLOCK_SERIAL_WIN);
}

int GetLevelUnlockWeeklyChallenge() {
    return Value(CommonKey::LEVEL_UNLOCK_WEEKLY_CHALLENGE);
}

int GetLevelUnlockDailyReward() {
    return Value(CommonKey::LEVEL_UNLOCK_DAILY_REWARD);
}

int GetLevelUnlock2NdContent() {
    return Value(CommonKey::LEVEL_UNLOCK_2ND_CONTENT);
}

int GetLevelUnlock4ThContent() {
    return Value(CommonKey::LEVEL_UNLOCK_4TH_CONTENT);
}

int GetLevelUnlockReview() {
    return Value(CommonKey::LEVEL_UNLOCK_REVIEW);
}

int GetLevelUnlockAdvertisement() {
    return Value(CommonKey::LEVEL_UNLOCK_AD_GAME);
}

int GetLevelUnlockAdvertisementContinueGame() {
    return Value(CommonKey::LEVEL_UNLOCK_AD_CONTINUE_GAME);
}

int GetLevelUnlockAdvertisementAppOpen() {
    return Value(CommonKey::LEVEL_UNLOCK_AD_APP_OPEN);
}

int GetLevelUnlockADPackLobby() {
    return Value(CommonKey::LEVEL_UNLOCK_AD_PACK_LOBBY);
}

int GetLevelUnlockAdDoublePack() {
    return Value(CommonKey::LEVEL_UNLOCK_AD_PACK);
}

// Gives 0 without a row, so a caller that divides by the cycle must allow for it.
int GetValueInterstitialCycle() {
    return Value(CommonKey::AD_GAME_CYCLE);
}

int GetValueAppOpenCycle() {
    return Value(CommonKey::AD_APP_OPEN_CYCLE);
}

// Reads the list of the same row whose single value GetLevelUnlockAdDoublePack returns.
std::vector<int> GetLevelUnlockAdDoublePackArrayValue() {
    return ArrayValue(CommonKey::LEVEL_UNLOCK_AD_PACK);
}

std::vector<int> GetLevelUnlockReviewArrayValue() {
    return ArrayValue(CommonKey::LEVEL_UNLOCK_REVIEW);
}

bool IsUseSerialWinBonus() {
    return IsOn(CommonKey::SYSTEM_MAIN_SERIAL_WIN_BONUS, true);
}

// Uses a different row from IsStageDifficultyInfoUseProvider, so both can be on at once; with
// neither row, only this one is.
bool IsStageDifficultyInfoUseTable() {
    return IsOn(CommonKey::SYSTEM_STAGE_DIFFICULTY_REF_TABLE, true);
}

bool IsUseSerialWinReward() {
    return IsOn(CommonKey::SYSTEM_MAIN_SERIAL_WIN_REWARD, false);
}

bool IsStageDifficultyInfoUseProvider() {
    return IsOn(CommonKey::SYSTEM_STAGE_DIFFICULTY_REF_FORMULA, false);
}

}  // namespace Orvane::CommonStaticValue
