/*
 * Loads the player's records, fills the game's models from them, and copies the models back just
 * before a save. The start, the relink after a sign-in and the repeated search share one chain of
 * load steps; the shared state holds the folder, the crypto and the flags that say which models
 * may be written back. The start has to come first, as it sets the folder and crypto that the
 * other loads use. Extra records are loaded on demand and remembered, so that later reloads
 * include them.
 */
#include "services/records/UserDataReader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ScopeExit.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "foundation/crypto/Cryptography.h"
#include "foundation/identity/SocialPlatformManager.h"
#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/items/ItemRules.h"
#include "services/records/RecordRecovery.h"
#include "services/records/SaveQueue.h"
#include "services/rules/WeeklyChallengeManager.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UserDataReader {
namespace {

using Brel::Cryptography;
using Brel::StoredType;

/// Every record beyond the eight is stored under this one name.
constexpr std::string_view ExtraRecordName = "TDataType";

// Remembered after the first load, so that a reload lists the type again and can make a value if
// it finds none.
struct ExtraRecord {
    StoredType type;
    RecordMaker make;
};

// `copy` is called only when a storage of `type` is registered, so it need not handle a missing
// one.
struct LiveCopy {
    StoredType type;
    std::function<void(RecordStorage&)> copy;
};

struct ReaderState : Object {
    std::shared_ptr<Cryptography> crypto;
    std::vector<LiveCopy> liveCopies;
    std::string playerId;
    // The digest of `playerId`; while it is empty, a path joined with it stays the data folder
    // itself.
    std::string directoryPath;
    std::vector<ExtraRecord> extras;
    Signal<> onRecordsReplaced;
    bool initialized = false;
    // Holds back a second LoadExtra, so that two requests for one type do not each build a
    // storage.
    bool loadingExtra = false;
    /// Models are copied into a record only once they have been filled from it.
    bool itemsLoaded = false;
    bool buffsLoaded = false;
    /// The player's folder was found removed under the game, and no save has written every record into it since.
    bool folderLost = false;
};

ReaderState& State() {
    return Global<ReaderState>();
}

Platform::IFiles& Files() {
    return Service<Platform::IFiles>::Get();
}

/// Beside the records, the player id whose digest names their folder: the folder cannot be traced back to it.
constexpr std::size_t OwnerBytes = 256;

std::filesystem::path OwnerFile(const std::filesystem::path& folder) {
    return folder / Platform::RecordsOwnerName;
}

/// The id that `folder` belongs to, when its owner file names one whose digest is the folder's name.
std::optional<std::string> OwnerOf(const std::filesystem::path& folder) {
    try {
        if (!Files().FileExists(OwnerFile(folder))) return std::nullopt;
        std::string owner = Strings::Trim(Files().Read(OwnerFile(folder), OwnerBytes));
        // Trimmed because NoteOwner ends the id with a line break. The digest check turns down a
        // damaged file or one copied from another player's folder.
        if (!owner.empty() && Cryptography::GetSHA256(owner) == folder.filename().string()) return owner;
    } catch (const Platform::FileError& error) {
        Log::Warning(error.what());
    }
    return std::nullopt;
}

void NoteOwner(const std::string& userId) {
    const std::filesystem::path folder = Files().DataFolder() / State().directoryPath;
    // An empty optional equals no id, so a missing, unreadable or mismatched file is written anew,
    // while a good one costs only a read.
    if (OwnerOf(folder) == userId) return;
    try {
        Files().Write(OwnerFile(folder), userId + "\n");
    } catch (const Platform::FileError&) {
        Log::Exception();
    }
}

bool IsPlayerFolder(const std::filesystem::path& folder) {
    const std::string name = folder.filename().string();
    // The length of a SHA-256 digest in hex; a name of 63 characters, or one with an upper-case
    // "A", is no player folder.
    return name.size() == 64 &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

DataStorageManager& Storages() {
    return DataStorageManager::Instance();
}

// Built anew for each load, because CreateStorageConfig reads the sign-in state of the moment:
// after a sign-in the same records get another cloud folder.
std::vector<DataStorageConfig> RecordConfigs() {
    std::vector<DataStorageConfig> configs{
        CreateStorageConfig(StoredType::Of<UserItemData>(), "itemData"),
        CreateStorageConfig(StoredType::Of<UserData>(), "userData"),
        CreateStorageConfig(StoredType::Of<UserBuffData>(), "buffData"),
        CreateStorageConfig(StoredType::Of<UserWeeklyChallengeData>(), "weeklyChallengeData"),
        CreateStorageConfig(StoredType::Of<UserEventLogData>(), "userEventLogData"),
        CreateStorageConfig(StoredType::Of<UserDailyChallengeData>(), "dailyChallengeData"),
        CreateStorageConfig(StoredType::Of<UserDailyRewardData>(), "dailyRewardData"),
        CreateStorageConfig(StoredType::Of<UserTutorialData>(), "tutorial"),
    };
    // None at the start, since LoadExtra refuses to run before the crypto exists; they matter to
    // the reloads.
    for (const ExtraRecord& extra : State().extras) configs.push_back(CreateStorageConfig(extra.type, ExtraRecordName));
    return configs;
}

template <class Record>
Task<> SaveIfNew() {
    if (Storages().FindValue<Record>()) co_return;
    PlayerRecord<Record>();
    co_await Storages().StartSaveAsync<Record>();
}

// A load step writes its record last, so that a disk which refuses the write leaves the record in play all the same,
// for the next save to write.

Task<> LoadUserData() {
    // Asked before PlayerRecord, which hands back a record even when none was stored.
    const bool isNew = !Storages().FindValue<UserData>();
    auto& user = PlayerRecord<UserData>();
    if (user.stageInfinityLevel <= 0) user.stageInfinityLevel = 1;
    if (user.nickName.Length() == 0) user.nickName = NewGuestName();
    ModelFactory::CreateOrGet<UserDataModel>()->UserNickName.SetValue(user.nickName);
    Prefs::SetInt("TempWin", user.serialWinCount);
    // Defaults filled into a record that was already stored are not written here; they wait for
    // the next save.
    if (isNew) co_await Storages().StartSaveAsync<UserData>();
}

void ResetDailyPurchases(std::vector<PurchaseData>& purchases) {
    const DateTime now = Clock::UtcNow();
    for (PurchaseData& purchase : purchases) {
        // Days are compared in UTC: a purchase dated the 4th at 23:50 is replaced by a load on the
        // 5th at 00:10, but one dated the 5th at 00:10 is kept all that day. A product no longer
        // in the table keeps its entry.
        const auto* product = Tables().ShopProductList.GetData(purchase.shopId);
        if (product && product->LimitType == ShopProductListData::LimitDaily &&
            DateTime(purchase.purchasedTickTime).Date() < now.Date())
            purchase = PurchaseData(purchase.shopId, 0);
    }
}

Task<> LoadItemData() {
    auto& record = PlayerRecord<UserItemData>();
    Log::Info(Format("LoadItemData data = [{0}]", record.listItems.size()));
    const bool withDefaults = ItemDataUtils::CheckDefaultItemData(record);
    ResetDailyPurchases(record.purchaseDatas);

    // Only items with a recharge enter the models twice. With 3 stored and 2 recharged, the model
    // is given 3, the event is reported, and the loop below then gives it 5.
    for (ItemData& item : record.listItems) {
        const std::int64_t recharged = ItemResourceChargeUtils::GetCheckChargeItemAmount(item);
        if (recharged == 0) continue;
        ItemController::ReplaceItem(item);
        Report(&IGameEvents::AddItemTraceCacheItem, item.itemId);
        item.itemValue += recharged;
    }
    for (const ItemData& item : record.listItems) ItemController::ReplaceItem(item);
    // When a line above throws at start-up, this stays false, and SyncItems leaves the stored
    // amounts alone.
    State().itemsLoaded = true;
    if (withDefaults) co_await Storages().StartSaveAsync<UserItemData>();
}

Task<> LoadWeeklyData() {
    PlayerRecord<UserWeeklyChallengeData>();
    // Caught here rather than in Succeeds, so that a failed week check does not make the whole
    // load count as failed.
    try {
        co_await WeeklyChallengeManager::Instance().CheckWeeklyChallenge();
    } catch (const std::exception& error) {
        // The week is asked for again later; the game can do without it.
        Log::Error(error.what());
    }
}

Task<> LoadBuffData() {
    for (const BuffData& buff : PlayerRecord<UserBuffData>().listBuffs) BuffContainer::ChangeData(buff);
    State().buffsLoaded = true;
    // Nothing is awaited, but this makes the function a coroutine, so that it yields a Task like
    // the other steps.
    co_return;
}

Task<> LoadOtherData() {
    PlayerRecord<UserEventLogData>();
    for (const ExtraRecord& extra : State().extras)
        if (const auto storage = Storages().FindStorage(extra.type); !storage->Value()) storage->SetValue(extra.make());
    co_return;
}

// Turns an exception of any type into false, so that one failure cannot end the sequence its
// caller runs.
Task<bool> Succeeds(Task<> step) {
    try {
        co_await std::move(step);
        co_return true;
    } catch (...) {
        Log::Exception();
        co_return false;
    }
}

Task<bool> RunLoadSteps() {
    bool succeeded = true;
    // One step at a time, in this order. `&=` still evaluates its right side after a failure,
    // where `&&` would skip the remaining steps.
    for (const auto step :
         {LoadUserData, LoadItemData, LoadWeeklyData, SaveIfNew<UserTutorialData>, LoadBuffData, LoadOtherData})
        succeeded &= co_await Succeeds(step());
    co_return succeeded;
}

/// Keeps the advertisement counters of the event-log record.
void SubscribeEventLog() {
    using enum Platform::AdFormat;
    auto& network = Service<Platform::IAdNetwork>::Get();
    const auto count = [](Signal<const Platform::AdInfo&>& event, auto change) {
        // The record is looked up at each event instead of being captured, since a reload may have
        // put another in its place.
        event.Connect(&State(), [change](const Platform::AdInfo& ad) {
            change(PlayerRecord<UserEventLogData>(), ad);
            GameService::SaveEventLogData().Detach();
        });
    };
    for (const auto format : {Banner, Interstitial, Rewarded, AppOpen})
        count(network.Events(format).revenuePaid, [](auto& log, auto& ad) { log.adRevenueAmount += ad.revenue; });
    // Banners and app-open ads add revenue but no show. A rewarded ad can touch all three
    // counters: its revenue, one show, and one completion.
    for (const auto format : {Interstitial, Rewarded})
        count(network.Events(format).displayed, [](auto& log, auto&) { ++log.adShowCount; });
    count(network.Events(Rewarded).rewarded, [](auto& log, auto&) { ++log.rewardAdCompleteCount; });
}

Task<bool> LoadAtStart(std::string userId) {
    ReaderState& state = State();
    // Id and folder are set before NoteOwner and RecordConfigs, which take the folder from the
    // state.
    state.playerId = userId;
    state.directoryPath = Cryptography::GetSHA256(userId);
    NoteOwner(userId);
    state.crypto = std::make_shared<Cryptography>();
    const bool read =
        co_await Succeeds(IgnoreResult(Storages().LoadConfigWithStorage(true, state.crypto, RecordConfigs())));
    // A step that fails leaves its record as it is stored, and the start goes on with the others all the same.
    const bool applied = co_await RunLoadSteps();
    if (!read || !applied) Log::Error("Not every record could be loaded");
    // Set even after a failed step, so that a later InitializeOnLoad returns at once and the ad
    // handlers are not connected twice.
    state.initialized = true;
    SubscribeEventLog();
    co_return true;
}

Task<> Relink() {
    ReaderState& state = State();
    // The files may be kept, so they have to hold all that has been played.
    co_await SaveAllData();
    const bool read =
        co_await Succeeds(IgnoreResult(Storages().LoadConfigWithCloud(true, state.crypto, RecordConfigs())));
    // Lowered until the load steps raise them again: should one fail, a later save must not copy
    // models that were not filled from this account's records.
    state.itemsLoaded = state.buffsLoaded = false;
    ItemModelFactory::Reset();
    BuffModelFactory::Reset();
    ModelFactory::Reset();
    const bool applied = co_await RunLoadSteps();
    // Raised before the throw below, because records may have been replaced even when a step
    // failed.
    state.onRecordsReplaced.RaiseGuarded();
    if (!read || !applied) throw std::runtime_error("Not every record of the account could be loaded");
}

/// The models are filled again in place: nothing has been played on the records that this replaces.
Task<> LoadAgain() {
    // A start that was offline could not sign in, and the account's copy lies in a cloud folder of its own.
    constexpr float SignInSeconds = 15;
    if (!SocialPlatformManager::IsConnected())
        co_await Succeeds(IgnoreResult(WithTimeout(SocialPlatformManager::Login(), SignInSeconds)));
    // The configurations are made after the sign-in attempt, so that a successful one points them
    // at the account's cloud folder.
    co_await Succeeds(IgnoreResult(Storages().LoadConfigWithStorage(true, State().crypto, RecordConfigs())));
    co_await RunLoadSteps();
    State().onRecordsReplaced.RaiseGuarded();
}

Task<std::shared_ptr<RecordStorage>> LoadExtra(StoredType type, RecordMaker make) {
    ReaderState& state = State();
    while (state.loadingExtra) co_await NextFrame();
    // Looked up only after the wait, as the load waited for may have been of this very type.
    if (auto known = Storages().FindStorage(type)) co_return known;
    if (!state.crypto) throw std::logic_error("The player's records have not been loaded");

    state.loadingExtra = true;
    // Also lowers the flag when a load or write throws; otherwise later callers would wait for
    // ever.
    const ScopeExit done([&] { state.loadingExtra = false; });
    const auto storage = DataStorageManager::NewStorage(CreateStorageConfig(type, ExtraRecordName), state.crypto);
    co_await RecordRecovery::LoadLocalFirst(storage);
    if (!storage->Value()) {
        storage->SetValue(make());
        co_await storage->SaveFromFileAsync();
    }
    // Registered last: after an exception above, neither list knows the type, and the next call
    // starts afresh.
    state.extras.push_back({type, make});
    Storages().AddStorage(storage);
    co_return storage;
}

void SyncItems() {
    if (!State().itemsLoaded) return;
    auto& items = PlayerRecord<UserItemData>().listItems;
    for (const auto& model : ItemModelFactory::GetModelList()) {
        // Searched anew for each model, because emplace_back may move the elements and invalidate
        // an earlier iterator. Stored items without a model stay as they are.
        const auto stored =
            std::ranges::find(items, model->ItemId, [](const auto& item) { return item.itemId.Value(); });
        ItemData& item = stored != items.end() ? *stored : items.emplace_back(model->ItemId, 0);
        item.itemValue = model->ItemValue.Value();
        item.remainChargeTime = model->RemainChargeTime.Value();
    }
}

void SyncBuffs() {
    if (!State().buffsLoaded) return;
    auto& buffs = PlayerRecord<UserBuffData>().listBuffs;
    for (const auto& model : BuffModelFactory::GetModelList()) {
        const auto stored =
            std::ranges::find(buffs, model->BuffId, [](const auto& buff) { return buff.BuffId.Value(); });
        BuffData& buff = stored != buffs.end() ? *stored : buffs.emplace_back();
        // Needed for an entry just appended, which has no id of its own yet.
        buff.BuffId = model->BuffId;
        buff.BuffValue = model->BuffValue.Value();
        buff.RemainTime = model->RemainTime.Value().Ticks();
    }
}

void StampUser() {
    PlayerRecord<UserData>().saveDataDateTimeTicks = Clock::UtcNow().Ticks();
}

/// Brings the record of `type` up to date with the running game.
void Refresh(const StoredType& type) {
    if (type.Is<UserData>()) StampUser();
    if (type.Is<UserItemData>()) SyncItems();
    if (type.Is<UserBuffData>()) SyncBuffs();
    for (const LiveCopy& live : State().liveCopies)
        if (live.type == type)
            if (const auto storage = Storages().FindStorage(type)) live.copy(*storage);
}

void RefreshAll() {
    StampUser();
    SyncItems();
    SyncBuffs();
    for (const LiveCopy& live : State().liveCopies)
        if (const auto storage = Storages().FindStorage(live.type)) live.copy(*storage);
}

}  // namespace

std::string RecoverPlayerId(std::string userId) {
    const std::filesystem::path root = Files().DataFolder();
    // An existing folder settles it without a look at the others; an empty id goes on to the
    // search.
    if (!userId.empty() && Files().FolderExists(root / Cryptography::GetSHA256(userId))) return userId;
    try {
        std::vector<std::filesystem::path> players;
        std::ranges::copy_if(Files().ListFolders(root), std::back_inserter(players), IsPlayerFolder);
        // Among several players nothing tells which one is meant, and with none there is nobody to
        // recover.
        if (players.size() != 1) return userId;
        if (std::optional<std::string> owner = OwnerOf(players.front())) {
            Log::Warning(Format("The id \"{0}\" has no records; they are those of {1}", userId, *owner));
            return *owner;
        }
    } catch (const Platform::FileError&) {
        Log::Exception();
    }
    return userId;
}

Task<bool> InitializeOnLoad(std::string userId) {
    if (State().initialized) co_return true;
    // An empty id leaves `initialized` false, so a later call with a real id can still load.
    co_return !userId.empty() && co_await Uninterrupted(LoadAtStart(userId));
}

Task<bool> PlatformLinkInitialize() {
    return SaveQueue::Get().Add(Relink);
}

Task<> SearchAgain() {
    co_await SaveQueue::Get().Add(LoadAgain);
}

Signal<>& OnRecordsReplaced() {
    return State().onRecordsReplaced;
}

bool IsInventoryLoaded() {
    return State().itemsLoaded && State().buffsLoaded;
}

bool IsInitialized() {
    return State().initialized;
}

void CopyLiveBeforeSave(StoredType type, std::function<void(RecordStorage&)> copy) {
    // The old entry goes first, while `type` can still be compared; the next line moves from it.
    std::erase_if(State().liveCopies, [&](const LiveCopy& live) { return live.type == type; });
    State().liveCopies.push_back({std::move(type), std::move(copy)});
}

std::filesystem::path RecordFolder() {
    return Files().DataFolder() / State().directoryPath;
}

Task<> SaveRecords(RecordSet records) {
    // A folder removed under the game comes back with its owner, or the next start would not know whose it is, and
    // with every record, or it would find only those of this save: many a save, such as a card game's, writes a few.
    ReaderState& state = State();
    if (!state.playerId.empty() && !Files().FolderExists(Files().DataFolder() / state.directoryPath))
        state.folderLost = true;
    // Stays set after a failed save, so even a later request for one record writes them all,
    // although the folder may exist again by then.
    if (state.folderLost) {
        NoteOwner(state.playerId);
        records.all = true;
    }
    std::vector<Platform::FileContent> preferences;
    if (records.preferences)
        if (auto unsaved = Prefs::Unsaved()) preferences.push_back(std::move(*unsaved));
    // Noted now, because the vector is moved from below and its size then tells nothing.
    const bool withPreferences = !preferences.empty();
    if (records.all) {
        RefreshAll();
        co_await Storages().StartSaveAllAsync(std::move(preferences));
    } else {
        std::vector<DataStorageManager::Storage> storages;
        for (const StoredType& type : records.types) {
            // Brought up to date before the write; a type without a storage is left out of the
            // batch.
            Refresh(type);
            if (auto storage = Storages().FindStorage(type)) storages.push_back(std::move(storage));
        }
        co_await DataStorageManager::SaveTogether(std::move(storages), std::move(preferences));
    }
    // A write that throws skips this and the next line, so the preferences are not marked as saved
    // and a lost folder stays noted.
    if (withPreferences) Prefs::Saved();
    State().folderLost = false;
}

Task<> SaveAllData() {
    return SaveRecords({.all = true});
}

DataStorageConfig CreateStorageConfig(const StoredType& type, std::string_view name) {
    // The same for every player, as it depends on `name` alone; the folders keep players apart.
    const std::string fileName = Cryptography::GetSHA256(name);
    const std::string& folder = State().directoryPath;
    const std::string cloudFolder =
        SocialPlatformManager::IsConnected() ? Cryptography::GetSHA256(SocialPlatformManager::Id()) : folder;
    return {fileName, folder, type, Brel::BrelCloudConfig{fileName, cloudFolder}};
}

Task<std::shared_ptr<RecordStorage>> LoadOrCreate(StoredType type, RecordMaker make) {
    return Uninterrupted(LoadExtra(std::move(type), make));
}

}  // namespace Orvane::UserDataReader
