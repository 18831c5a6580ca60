/*
 * Sets, checks and prints the player's progress and items by working on the game's own records.
 * Each command first steps the game until those records are loaded, since a script may call it
 * right after a start. Commands that change the records then start a save and detach it, so they
 * return without waiting for it to end.
 */
#include <fmt/format.h>

#include "Commands.h"
#include "Driver.h"
#include "engine/scene/Scenes.h"
#include "gameplay/board/SaveData.h"
#include "gameplay/shell/CustomData.h"
#include "gameplay/shell/Managers.h"
#include "gameplay/shell/OldSaveMigration.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/rules/TutorialUtils.h"

namespace Orvane::Drive {
namespace {

// Game time, counted in stepped frames, so a slow machine does not use it up sooner.
constexpr float StartUpSeconds = 60;

void AwaitPlayer(Driver& driver) {
    if (!driver.StepUntil(UserDataReader::IsInitialized, StartUpSeconds))
        throw StepError("the player's records were never loaded");
}

// Marks as watched those of the listed guides that the game would show at the stage level now in
// the record. The caller must therefore set that level first.
void WatchUnlockedGuides() {
    using enum TutorialUtils::Contents;
    for (const auto guide : {Buddy, DailyChallenge, SerialWinBonus, WeeklyChallenge, DailyRewardPopup})
        if (TutorialUtils::IsCanWatchedTutorial(guide)) TutorialUtils::WatchTutorialContents(guide);
}

void AwaitShell(Driver& driver) {
    // The task is kept here while frames are stepped, because the boot can only move on as the
    // game runs.
    const Task<> boot = Managers::Boot();
    if (!driver.StepUntil([&] { return boot.IsDone(); }, StartUpSeconds)) throw StepError("the shell does not boot");
}

void SetBest(Driver& driver, int score) {
    AwaitPlayer(driver);
    AwaitShell(driver);
    Managers::Data().BestScore = score;
    Managers::Data().SaveCustomStorage(false).Detach();
}

/// A streak of wins whose crowns' box, if one is due, has not been paid yet.
void SetStreak(Driver& driver, int wins) {
    AwaitPlayer(driver);
    // The count and the flag are set together: a flag left from an earlier streak would make this
    // one look paid.
    GameService::UserData().serialWinCount = wins;
    GameService::UserData().serialWinRewarded = false;
    GameService::SaveAllData().Detach();
}

void Set(Driver& driver, Arguments& arguments) {
    const std::string what = arguments.Word();
    if (what == "best") return SetBest(driver, arguments.Integer());
    if (what == "streak") return SetStreak(driver, arguments.Integer());
    if (what != "stage") throw StepError("expected: set stage N, set best N or set streak N");
    AwaitPlayer(driver);
    const int level = arguments.Integer();
    // The guides are judged one level lower, and the real level is stored afterwards. For "set
    // stage 20" they are checked at 19, so a guide that opens only at 20 is left unwatched and can
    // still appear.
    GameService::UserData().stageLevel = level - 1;
    WatchUnlockedGuides();
    GameService::UserData().stageLevel = level;
    GameService::SaveAllData().Detach();

    // A player who has come this far has had their first game, which the lobby would otherwise start.
    AwaitShell(driver);
    Prefs::SetInt("NewUser", 0);
}

void Take(Driver& driver, Arguments& arguments) {
    AwaitPlayer(driver);
    // Read into a variable first, because the order in which a call's arguments are evaluated is
    // not fixed, and two reads inside the call could swap the item and the count.
    const int itemId = arguments.Integer();
    if (!ItemController::TryUseItem(itemId, arguments.Integer())) throw StepError("the player has too few");
    GameService::SaveAllData().Detach();
}

void Give(Driver& driver, Arguments& arguments) {
    AwaitPlayer(driver);
    const int itemId = arguments.Integer();
    RewardHelper::GetReward(ItemData(itemId, arguments.Integer()));
    GameService::SaveAllData().Detach();
}

/// Checks the stage level, or the amount of an item.
void Have(Driver& driver, Arguments& arguments) {
    AwaitPlayer(driver);
    const std::string what = arguments.Word();
    const int expected = arguments.Integer();
    // A word that parses as a number is an item's id; otherwise only "stage" is accepted.
    const auto itemId = ParseInt(what);
    if (!itemId && what != "stage") throw StepError("expected: have stage N, or have ITEM COUNT");
    const std::int64_t actual = itemId ? ItemController::Amount(*itemId) : GameService::UserInfo::StageLevel();
    if (actual != expected) throw StepError(fmt::format("it is {}", actual));
}

/// The endless best and the line of the saved run, as the shell's record holds them; nothing before it has loaded.
std::string EndlessState() {
    // Returns its fields with a leading comma, to be put straight after the stage level. With no
    // record it returns nothing, and the printed object stays well formed.
    const auto record = DataStorageManager::Instance().FindValue<CustomData>();
    if (!record) return "";
    int line = 0;
    try {
        if (!record->legacySaveData.empty()) line = SaveData::Parse(record->legacySaveData).Line;
    } catch (const std::exception&) {
        // Tells a saved run that cannot be parsed from no saved run, which gives 0. The state is
        // printed either way.
        line = -1;
    }
    return fmt::format(",\"best\":{},\"run\":{}", record->legacyTopPoint, line);
}

/// What the records and preferences hold of the rewards that have been paid, which a restart must not pay again.
std::string Marks() {
    const DataStorageManager& records = DataStorageManager::Instance();
    // Reads one member of a record, or gives -1 when the record is absent, so that "not loaded"
    // differs from a real 0.
    const auto number = [](const auto& record, auto field) { return record ? int{(*record).*field} : -1; };
    const auto shell = records.FindValue<CustomData>();
    const auto user = records.FindValue<UserData>();
    return fmt::format(
        ",\"paid\":{{\"crowns\":{},\"attendance\":{},\"weekly\":{},\"daily\":{},\"pass\":{},\"collection\":{},"
        "\"cards\":{},\"gifts\":{},\"restored\":{}}}",
        user ? int{bool{user->serialWinRewarded}} : -1,
        number(records.FindValue<UserDailyRewardData>(), &UserDailyRewardData::dailyCount),
        number(records.FindValue<UserWeeklyChallengeData>(), &UserWeeklyChallengeData::RewardId),
        number(records.FindValue<UserDailyChallengeData>(), &UserDailyChallengeData::rewardIndex),
        shell ? static_cast<int>(shell->passReward.size()) : -1,
        shell ? static_cast<int>(shell->CollectionReward.size()) : -1, shell ? int{shell->notFirstCard} : -1,
        Prefs::GetInt("NewbieHeart") + Prefs::GetInt("NewbieReward"), Prefs::GetInt(OldSaveMigration::StateKey));
}

void PrintState(Driver& driver, Arguments&) {
    AwaitPlayer(driver);
    auto models = ItemModelFactory::GetModelList();
    // Sorted by id, so that the printed order does not depend on the factory's and two states can
    // be compared as text.
    std::ranges::sort(models, {}, &ItemModel::ItemId);
    std::vector<std::string> items;
    items.reserve(models.size());
    for (const auto& model : models) items.push_back(fmt::format("\"{}\":{}", model->ItemId, model->Amount()));
    // Doubled braces print as single ones. The whole state is one line of JSON, in which
    // EndlessState and Marks bring their own commas.
    fmt::print("{{\"scene\":\"{}\",\"stageLevel\":{}{}{},\"items\":{{{}}}}}\n", Scenes::ActiveName(),
               GameService::UserInfo::StageLevel(), EndlessState(), Marks(), fmt::join(items, ","));
}

}  // namespace

void AddPlayerCommands(Driver& driver) {
    driver.Add("set", Set);
    driver.Add("give", Give);
    driver.Add("take", Take);
    driver.Add("have", Have);
    driver.Add("state", PrintState);
}

}  // namespace Orvane::Drive
