/*
 * Decides whether a one-time guide is due and records that it was seen. A guide is due when its
 * feature or item is unlocked and its key is not marked in the tutorial record; checking and
 * marking build that key with the same KeyOf, so they agree. The lobby checks work on the stage
 * level and the Common table instead.
 */
#include "services/rules/TutorialUtils.h"

#include "engine/core/Log.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/ItemRules.h"
#include "services/tables/CommonKey.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::TutorialUtils {
namespace {

using GameService::UserInfo::StageLevel;

// Contents::Buddy gives "TutorialContentGuideBuddy". A changed prefix or enumerator name no longer
// matches what is stored, and guides already seen would show again.
std::string KeyOf(Contents contents) {
    return Format("TutorialContentGuide{0}", contents);
}

std::string KeyOf(int itemId) {
    return Format("TutorialBoostItem{0}", itemId);
}

bool IsUnlocked(Contents contents) {
    using namespace CommonStaticValue;
    switch (contents) {
        case Contents::Buddy: return StageLevel() >= GetLevelUnlock2NdContent();
        case Contents::DailyChallenge: return StageLevel() >= GetLevelUnlock4ThContent();
        case Contents::SerialWinBonus: return StageLevel() >= GetLevelUnlockSerialWin();
        case Contents::WeeklyChallenge: return StageLevel() >= GetLevelUnlockWeeklyChallenge();
        case Contents::LevelEndless: return GameService::IsActiveInfinityMode();
        case Contents::DailyRewardPopup: return StageLevel() >= GetLevelUnlockDailyReward();
    }
    // Reached only by a value outside the enumerators, which counts as unlocked.
    return true;
}

Task<> SaveAndLog() {
    Log::Info("튜토리얼 데이터 저장");
    co_await DataStorageManager::Instance().StartSaveAsync<UserTutorialData>();
    Log::Info("저장 성공");
}

Task<> Save() {
    co_await DataStorageManager::Instance().StartSaveAsync<UserTutorialData>();
}

/// A feature's guide logs its save; an item's is saved quietly.
void Watch(const std::string& key, Task<> (*save)()) {
    // The record is marked before the save is queued, so IsCanWatchedTutorial answers false from
    // here on without waiting for the save.
    PlayerRecord<UserTutorialData>().WatchTutorial(key);
    GameService::AddSaveQueue(save);
}

// The limit is inclusive: with a value of 5, level 5 is within it and level 6 is not. A missing
// row counts as not within.
bool IsWithin(std::string_view levelKey) {
    const CommonData* row = Tables().Common.GetData(levelKey);
    return row && StageLevel() <= row->Value;
}

}  // namespace

bool IsCanWatchedTutorial(Contents contentType) {
    return IsUnlocked(contentType) && !PlayerRecord<UserTutorialData>().IsWatchedTutorial(KeyOf(contentType));
}

bool IsCanWatchedTutorial(int itemId) {
    return !ItemUnlockUtils::IsLocked(itemId) && !PlayerRecord<UserTutorialData>().IsWatchedTutorial(KeyOf(itemId));
}

void WatchTutorialContents(Contents contentType) {
    Watch(KeyOf(contentType), SaveAndLog);
}

void WatchTutorialItem(int itemId) {
    Watch(KeyOf(itemId), Save);
}

// The level must match exactly, so an item is no longer offered once the player has moved past its
// level. If several rows share the level, the first in the table's order wins.
std::optional<int> TryGetTutorialItem() {
    for (const ItemUnlockData& row : Tables().ItemUnlock.Values())
        if (row.UnlockLevel == StageLevel()) return row.Id;
    return std::nullopt;
}

bool IsSkipLobbyLevelTutorial() {
    return IsWithin(CommonKey::TUTORIAL_SKIP_LOBBY_LEVEL);
}

// A value of zero or less under the title's key switches this off too, whatever its own row says.
bool IsSkipLobbyInGameTutorial() {
    return CommonStaticValue::Value(CommonKey::TUTORIAL_SKIP_LOBBY_LEVEL) > 0 &&
           IsWithin(CommonKey::TUTORIAL_SKIP_LOBBY_INGAME);
}

}  // namespace Orvane::TutorialUtils
