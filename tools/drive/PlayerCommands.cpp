#include <fmt/format.h>

#include "Commands.h"
#include "Driver.h"
#include "engine/scene/Scenes.h"
#include "gameplay/board/SaveData.h"
#include "gameplay/shell/CustomData.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/rules/TutorialUtils.h"

namespace Orvane::Drive {
namespace {

constexpr float StartUpSeconds = 60;

void AwaitPlayer(Driver& driver) {
    if (!driver.StepUntil(UserDataReader::IsInitialized, StartUpSeconds))
        throw StepError("the player's records were never loaded");
}

void WatchUnlockedGuides() {
    using enum TutorialUtils::Contents;
    for (const auto guide : {Buddy, DailyChallenge, SerialWinBonus, WeeklyChallenge, DailyRewardPopup})
        if (TutorialUtils::IsCanWatchedTutorial(guide)) TutorialUtils::WatchTutorialContents(guide);
}

void AwaitShell(Driver& driver) {
    const Task<> boot = Managers::Boot();
    if (!driver.StepUntil([&] { return boot.IsDone(); }, StartUpSeconds)) throw StepError("the shell does not boot");
}

void SetBest(Driver& driver, int score) {
    AwaitPlayer(driver);
    AwaitShell(driver);
    Managers::Data().BestScore = score;
    Managers::Data().SaveCustomStorage(false).Detach();
}

void Set(Driver& driver, Arguments& arguments) {
    const std::string what = arguments.Word();
    if (what == "best") return SetBest(driver, arguments.Integer());
    if (what != "stage") throw StepError("expected: set stage N, or set best N");
    AwaitPlayer(driver);
    const int level = arguments.Integer();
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
    const auto itemId = ParseInt(what);
    if (!itemId && what != "stage") throw StepError("expected: have stage N, or have ITEM COUNT");
    const std::int64_t actual = itemId ? ItemController::Amount(*itemId) : GameService::UserInfo::StageLevel();
    if (actual != expected) throw StepError(fmt::format("it is {}", actual));
}

/// The endless best and the line of the saved run, as the shell's record holds them; nothing before it has loaded.
std::string EndlessState() {
    const auto record = DataStorageManager::Instance().FindValue<CustomData>();
    if (!record) return "";
    int line = 0;
    try {
        if (!record->legacySaveData.empty()) line = SaveData::Parse(record->legacySaveData).Line;
    } catch (const std::exception&) {
        line = -1;
    }
    return fmt::format(",\"best\":{},\"run\":{}", record->legacyTopPoint, line);
}

void PrintState(Driver& driver, Arguments&) {
    AwaitPlayer(driver);
    auto models = ItemModelFactory::GetModelList();
    std::ranges::sort(models, {}, &ItemModel::ItemId);
    std::vector<std::string> items;
    items.reserve(models.size());
    for (const auto& model : models) items.push_back(fmt::format("\"{}\":{}", model->ItemId, model->Amount()));
    fmt::print("{{\"scene\":\"{}\",\"stageLevel\":{}{},\"items\":{{{}}}}}\n", Scenes::ActiveName(),
               GameService::UserInfo::StageLevel(), EndlessState(), fmt::join(items, ","));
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
