// How DataManager loads and saves its record.
#include "gameplay/shell/CustomData.h"

#include <algorithm>
#include <array>

#include "engine/core/Global.h"
#include "engine/core/Service.h"
#include "gameplay/board/SaveData.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/IShellPopups.h"
#include "gameplay/shell/OldSaveMigration.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/records/PlayerRecords.h"
#include "services/records/UserDataReader.h"

namespace Orvane {

void CustomData::Check() const {
    using namespace RecordBounds;
    Brel::RequireWithin("legacyTopPoint", legacyTopPoint, 0, Count);
    Brel::RequireWithin("stageCount", stageCount, 0, Count);
    Brel::RequireWithin("infinityFirstCount", infinityFirstCount, 0, Count);
    Brel::RequireWithin("infinityContinueCount", infinityContinueCount, 0, Count);
}
namespace {

constexpr int SavesBetweenCloudPushes = 30;

/// The event log counts games in the preferences; the record carries the counts to other devices.
constexpr std::array Counters{std::pair{"stageCount", &CustomData::stageCount},
                              std::pair{"infinityFirstCount", &CustomData::infinityFirstCount},
                              std::pair{"infinityContinueCount", &CustomData::infinityContinueCount}};

/// The line of the saved run, or 0. A run that cannot be read is dropped.
int CheckSavedRun(std::string& run) {
    try {
        return run.empty() ? 0 : SaveData::Parse(run).Line;
    } catch (const JsonError&) {
        Log::Exception();
        run.clear();
        return 0;
    }
}

void Apply(const CustomData& record, DataManager& data) {
    data.NotFirstCard = record.notFirstCard;
    data.BallId = record.selectBall;
    data.BestScore = record.legacyTopPoint;
    data.PassReward = {record.passReward.begin(), record.passReward.end()};
    data.CollectionReward = {record.CollectionReward.begin(), record.CollectionReward.end()};
    data.LegacySaveData = record.legacySaveData;

    for (const auto& [key, count] : Counters) Prefs::SetInt(key, std::max(Prefs::GetInt(key), record.*count));
    Prefs::SetInt("infinity_number", CheckSavedRun(data.LegacySaveData));
    Prefs::SetInt("infinity_best_record", data.BestScore);
}

std::shared_ptr<CustomData> Snapshot(const DataManager& data) {
    auto record = std::make_shared<CustomData>();
    record->notFirstCard = data.NotFirstCard;
    record->selectBall = data.BallId;
    record->legacyTopPoint = data.BestScore;
    record->passReward.assign(data.PassReward.begin(), data.PassReward.end());
    record->CollectionReward.assign(data.CollectionReward.begin(), data.CollectionReward.end());
    record->legacySaveData = data.LegacySaveData;
    // The preferences are not checked as the record is: a count out of the record's bounds would make the record that
    // carries it damaged, and the player's next start would find no record at all.
    for (const auto& [key, count] : Counters)
        (*record).*count = static_cast<int>(std::clamp<std::int64_t>(Prefs::GetInt(key), 0, RecordBounds::Count));
    return record;
}

/// From now on `data` takes the record of an account that is linked, which its next save would otherwise replace.
void FollowAccountLinks(DataManager& data) {
    struct Follower {
        ScopedConnection connection;
    };
    // Once is enough: a save made while a link is announced must not put this off until the next link.
    ScopedConnection& connection = Global<Follower>().connection;
    if (connection.IsConnected()) return;
    connection = UserDataReader::OnRecordsReplaced().Connect([&data] {
        if (const CustomData& record = PlayerRecord<CustomData>(); record.selectBall != 0) Apply(record, data);
    });
}

/// Whatever save writes the record takes the fields of `data` as they are then. Before anything has been loaded or set
/// up there is only a blank with which to overwrite it, so the record keeps what it holds.
void CopyFieldsOnSave(DataManager& data) {
    UserDataReader::CopyLiveBeforeSave(Brel::StoredType::Of<CustomData>(), [&data](RecordStorage& record) {
        if (data.BallId != 0) record.SetValue(Snapshot(data));
    });
}

}  // namespace

Task<> DataManager::LoadCustomStorage() {
    co_await GameService::LoadOrCreateDataStorage<CustomData>();
    Apply(PlayerRecord<CustomData>(), *this);
    FollowAccountLinks(*this);
    CopyFieldsOnSave(*this);
    while (BallId == 0) {
        // Whoever has been set up before has had a record, and only that player may give it up.
        const bool isNew = Prefs::GetInt(OldSaveMigration::StateKey) == 0;
        if (isNew || co_await Service<IShellPopups>::Get().ConfirmNewStart())
            co_return co_await OldSaveMigration::SetUpNewPlayer();

        co_await UserDataReader::SearchAgain();
        Apply(PlayerRecord<CustomData>(), *this);
        if (BallId != 0) co_await SaveCustomStorage(false);
    }
}

Task<bool> DataManager::SaveCustomStorage(bool cloud, RecordSet with) {
    return Uninterrupted(WriteRecord(cloud, std::move(with)));
}

Task<bool> DataManager::WriteRecord(bool cloud, RecordSet with) {
    // Nothing has been loaded, so there is only a blank with which to overwrite the record.
    if (BallId == 0) co_return false;

    const bool push = ++_savesSinceCloudPush > SavesBetweenCloudPushes || cloud;
    if (push) _savesSinceCloudPush = 0;

    // The write is queued before anything else runs, so that it goes with the change that asked for it, unless the
    // storage has yet to be made. The storage and the fields are looked up in its turn, since an account link ahead of
    // it in the queue replaces both.
    if (!DataStorageManager::Instance().FindStorage<CustomData>()) {
        try {
            co_await GameService::LoadOrCreateDataStorage<CustomData>();
        } catch (const std::exception&) {
            Log::Exception();
            co_return false;
        }
    }
    // The old save's migration fills the fields without loading the record, so its first save is where they begin to
    // go with the record.
    CopyFieldsOnSave(*this);
    FollowAccountLinks(*this);
    with.types.push_back(Brel::StoredType::Of<CustomData>());
    const bool written = co_await GameService::SaveRecords(std::move(with));
    if (written && push) co_await DataStorageManager::Instance().SaveFromCloudAsync<CustomData>();
    co_return written;
}

}  // namespace Orvane
