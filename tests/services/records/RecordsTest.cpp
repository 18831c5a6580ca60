/*
 * Checks that the player's records outlive power cuts, failing disks, damaged files and trouble
 * with the cloud. Most tests change a record in memory, save it to disk or push it to the cloud,
 * disturb files, clock or facilities, and restart. What the game then holds shows which copy was
 * taken. Three places matter throughout: the record in memory, its file in a folder named by a
 * hash of the player id, and the cloud copy. A facility told to fail or stall stays so until it is
 * mended, so the order of those calls decides what each start can see.
 */
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "foundation/crypto/Cryptography.h"
#include "foundation/identity/SocialPlatformManager.h"
#include "platform/AdNetwork.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/records/SaveQueue.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using GameService::UserInfo::StageLevel;
using Platform::Facility;

// A record the game does not make at its start, for tests of storages that are added later. The
// description names the field that is stored.
struct NoteRecord : Brel::IDataSource {
    int number = 0;
    ORVANE_DESCRIBE(NoteRecord, number)
};

class RecordsTest : public PlayerTest {
protected:
    template <class Record>
    static fs::path FileOf() {
        // Asks the storage for its path instead of building it, so the storage must already exist.
        return DataStorageManager::Instance().FindStorage<Record>()->FullName();
    }
    // Changes the stage and writes all records to disk. A failed assertion here ends this helper,
    // not the test that called it.
    static void ReachStage(int level) {
        GameService::UserData().stageLevel = level;
        ASSERT_TRUE(Await(GameService::SaveAllData()));
    }
    static void Push() { Await(DataStorageManager::Instance().StartSaveAllCloudAsync()); }
    // Compares only the beginning of each name, so a file still counts when something follows the
    // suffix.
    static bool HasFileBeside(const fs::path& file, std::string_view suffix) {
        return std::ranges::any_of(fs::directory_iterator(file.parent_path()), [&](const auto& entry) {
            return entry.path().string().starts_with(file.string().append(suffix));
        });
    }
};

TEST_F(RecordsTest, SurviveAPowerCutAfterTheirSave) {
    ASSERT_TRUE(loaded);
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    const std::string name = GameService::UserData().nickName;
    // One reward can carry items and buffs together; for a buff the amount is its time in seconds.
    RewardHelper::GetReward(std::array{ItemData(EItem::Coin_Free, 70), ItemData(EBuff::InfinityHeart, 3600)});
    ReachStage(12);

    // Unlike a plain restart, this leaves the game no chance to save on its way out, so what is
    // found was on disk already.
    RestartAfterPowerCut();
    EXPECT_EQ(StageLevel(), 12);
    EXPECT_EQ(GameService::UserData().nickName, name);
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins + 70);
    EXPECT_TRUE(BuffUtils::CheckValid(EBuff::InfinityHeart));
}

TEST_F(RecordsTest, ANewPlayersFirstStartWritesOnlyWhatItMadeAndTheRestComesWithTheNextFullSave) {
    std::vector<std::string> errors;
    const Log::Listener listener([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    const fs::path records = DataFolder() / Brel::Cryptography::GetSHA256(PlayerId);
    // With its folder gone, the next start finds no record at all, as for a new player.
    fs::remove_all(records);
    Restart();
    EXPECT_TRUE(loaded);
    // One message for each of the 8 records, none of which has a file yet.
    EXPECT_EQ(std::ranges::count(errors, "Local file is empty. Start loading cloud data"), 8);
    EXPECT_TRUE(WasLogged("The object does not exist.", LogLevel::Warning));
    EXPECT_EQ(DataStorageManager::Instance().StorageCount(), 8);
    // The user, the items and the tutorial are written at once; the others, still as they are made, wait for the next
    // full save.
    // The records on the disk; before the full save, none of them empty.
    const auto written = [](bool saved) {
        std::set<std::string> names;
        // Records without a file are skipped. The others are decrypted, and until the full save a
        // file whose data is null fails the check.
        for (const auto& storage : DataStorageManager::Instance().GetStorages()) {
            if (!fs::exists(storage->FullName())) continue;
            std::ifstream file(storage->FullName());
            const std::string text{std::istreambuf_iterator<char>(file), {}};
            EXPECT_TRUE(saved || Brel::Cryptography().GetDecrypt(text).find(R"("Data":null)") == std::string::npos)
                << storage->ValueType().Name();
            names.insert(storage->ValueType().Name());
        }
        return names;
    };
    // Five records stay unwritten here, which the push and the next start must both put up with.
    EXPECT_THAT(written(false), testing::UnorderedElementsAre(Brel::StoredType::Of<UserData>().Name(),
                                                              Brel::StoredType::Of<UserItemData>().Name(),
                                                              Brel::StoredType::Of<UserTutorialData>().Name()));
    Push();
    EXPECT_FALSE(WasLogged("was not transferred")) << "a record not yet written has nothing to push";

    // A start before that save takes the records that have no file for new ones, not for damage.
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    const std::string name = GameService::UserData().nickName;
    // The second start finds three files and five gaps, and must keep the three instead of making
    // a new player again.
    RestartAfterPowerCut();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins);
    EXPECT_EQ(GameService::UserData().nickName.Value(), name);
    EXPECT_EQ(written(false).size(), 3u);
    for (const auto& entry : fs::directory_iterator(records))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();

    ReachStage(2);
    EXPECT_EQ(written(true).size(), 8u);
}

TEST_F(RecordsTest, AStartThatCannotWritePutsTheRecordsInPlayAllTheSameAndWritesThemWhenItCan) {
    const fs::path records = DataFolder() / Brel::Cryptography::GetSHA256(PlayerId);
    fs::remove_all(records);
    // A first run only to learn how many coins a new player gets, for comparison with the start
    // that cannot write.
    Restart();
    const std::int64_t newPlayersCoins = ItemController::Amount(EItem::Coin_Free);
    ASSERT_GT(newPlayersCoins, 0);

    fs::remove_all(records);
    // Set before the restart, so even the very first write of the new records fails.
    Fail(Facility::Files);
    Restart();
    // The two flags differ on purpose: loading reports the failed writes, yet the start is
    // answered and the game can be played.
    EXPECT_FALSE(loaded) << "no step could write its record";
    EXPECT_TRUE(answered) << "the reader is loaded, and the start goes on";
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), newPlayersCoins);
    EXPECT_FALSE(GameService::UserData().nickName.Value().empty());
    // The model behind the display must hold the same name as the record, although that record was
    // not written.
    EXPECT_EQ(ModelFactory::CreateOrGet<UserDataModel>()->UserNickName.Value(),
              GameService::UserData().nickName.Value());

    Mend(Facility::Files);
    RewardHelper::GetReward(std::array{ItemData(EItem::Coin_Free, 70)});
    // The first save after the disk is back writes the records made during the failure, with the
    // coins earned since.
    ReachStage(3);
    RestartAfterPowerCut();
    EXPECT_EQ(StageLevel(), 3);
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), newPlayersCoins + 70);
}

TEST_F(RecordsTest, ADamagedFileIsSetAsideAndTheCloudCopyTakesItsPlace) {
    ReachStage(12);
    Push();
    const fs::path file = FileOf<UserData>();
    // The file still exists but its content can no longer be read, which is a different case from
    // a missing file.
    fs::resize_file(file, 40);

    std::vector<std::string> lines;
    const Log::Listener listener([&](LogLevel, std::string_view message) { lines.emplace_back(message); });
    Restart();
    EXPECT_EQ(StageLevel(), 12);
    EXPECT_TRUE(HasFileBeside(file, ".damaged"));
    // This message is for a missing file. A damaged one is set aside and must not be reported as
    // absent.
    EXPECT_EQ(std::ranges::count(lines, "Local file is empty. Start loading cloud data"), 0) << "it is there";
}

TEST_F(RecordsTest, AGoodRecordTakesThePlaceOfADamagedCloudCopyAtTheNextPush) {
    // The raw bytes show whether a copy was touched at all, even when they cannot be read as a
    // record.
    const auto cloudBytes = [] {
        return Await(DataStorageManager::Instance().FindStorage<UserData>()->CloudSystem()->LoadAsync()).value;
    };
    // Gives -1 when the copy cannot be read, which no stage in this test equals.
    const auto cloudStage = [] {
        const auto copy = Await(DataStorageManager::Instance().LoadFromCloudAsync<UserData>(false));
        return copy.value ? copy.value->stageLevel.Value() : -1;
    };
    const std::string garbage(300, '#');
    ReachStage(12);
    Push();
    ASSERT_EQ(cloudStage(), 12);

    // A new install whose copy cannot be read: the new record is no good copy yet, but the one it is played into is.
    Await(DataStorageManager::Instance().FindStorage<UserData>()->CloudSystem()->SaveAsync(garbage));
    fs::remove_all(DataFolder() / Brel::Cryptography::GetSHA256(PlayerId));
    Restart();
    EXPECT_EQ(StageLevel(), 1);
    // The record is newly made and the copy is unreadable, so the push must leave the cloud as it
    // is.
    Push();
    EXPECT_EQ(cloudBytes(), garbage) << "a new start never goes up at once";
    ReachStage(3);
    // After this start the record comes from its own file with stage 3 in it, and so counts as one
    // that was played. The next push may then replace the garbage.
    Restart();
    EXPECT_EQ(StageLevel(), 3);
    ReachStage(4);
    Push();
    EXPECT_EQ(cloudStage(), 4);

    // An account, met for the first time on this device, whose copy cannot be read.
    options.account = "ann";
    // Cloud copies lie in a folder named by the hash of the account, under the hash of the
    // record's name.
    const std::string accountCopy =
        Brel::Cryptography::GetSHA256("ann") + "/" + Brel::Cryptography::GetSHA256("userData");
    // Uploaded straight through the service, since the game has not started with this account yet.
    Await(Service<Platform::ICloudFiles>::Get().Upload(accountCopy, garbage));
    signInFirst = true;
    Restart();
    // The account's copy is unreadable, so the local stage 4 is kept instead of a new player's.
    EXPECT_EQ(StageLevel(), 4);
    ReachStage(5);
    Push();
    EXPECT_EQ(cloudStage(), 5);
    EXPECT_NE(Await(Service<Platform::ICloudFiles>::Get().Download(accountCopy)), garbage);

    // The same through a link, which uploads at once.
    options.account = "bob";
    // This start does without the sign-in, so the account is met only at the login and link below.
    signInFirst = false;
    Restart();
    ReachStage(6);
    Await(Service<Platform::ICloudFiles>::Get().Upload(
        Brel::Cryptography::GetSHA256("bob") + "/" + Brel::Cryptography::GetSHA256("userData"), garbage));
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    Await(UserDataReader::PlatformLinkInitialize());
    EXPECT_EQ(StageLevel(), 6);
    // No push comes before this check: the link itself has already replaced the garbage.
    EXPECT_EQ(cloudStage(), 6);
}

TEST_F(RecordsTest, ThePushTellsItsStartAndEndAndGivesUpWaitingAfterSevenSeconds) {
    std::string lines;
    const Log::Listener listener([&](LogLevel, std::string_view message) {
        // Keeps only the first word of the three messages, so their order can be read from one
        // string.
        for (const std::string_view line :
             {"start StartSaveAllCloudAsync ", "end StartSaveAllCloudAsync ", "canceled SaveAllCloudAsync "})
            if (message.starts_with(line)) lines.append(line.substr(0, line.find(' '))).append(";");
    });
    SetOnline(false);
    Push();
    EXPECT_EQ(lines, "") << "nothing without a connection";
    SetOnline(true);
    Push();
    EXPECT_EQ(lines, "start;end;");

    lines.clear();
    // A stalled service neither answers nor fails, so only the push's own time limit can end the
    // wait.
    Stall(Facility::CloudFiles);
    auto push = DataStorageManager::Instance().StartSaveAllCloudAsync();
    // Still waiting at 6.8 s. The further 0.4 s reach 7.2 s, by which time it must have given up,
    // and then "canceled" stands where "end" would.
    StepSeconds(6.8f);
    EXPECT_EQ(lines, "start;");
    Await(std::move(push), 0.4f);
    EXPECT_EQ(lines, "start;canceled;");
    Mend(Facility::CloudFiles);
}

TEST_F(RecordsTest, StoragesMadeByHandTakeTheirFolderFirstAndComeAfterTheRecords) {
    auto& storages = DataStorageManager::Instance();
    const auto cipher = std::make_shared<Brel::Cryptography>();
    // This form makes the record itself, while the one below takes an existing instance and its
    // type. With two storages of one type, a search by type finds the one added first.
    const auto made = storages.CreateStorage<NoteRecord>("notes", "made", cipher);
    auto held = std::make_shared<NoteRecord>();
    held->number = 4;
    const auto given = storages.CreateStorage("", "given", held, Brel::StoredType::Of<NoteRecord>(), cipher);

    EXPECT_EQ(made->FullName(), (DataFolder() / "notes/made").string());
    EXPECT_EQ(given->FullName(), (DataFolder() / "given").string());
    EXPECT_EQ(storages.FindStorage<NoteRecord>(), made) << "the first of its type";
    EXPECT_EQ(storages.FindValue<NoteRecord>()->number, 0);
    EXPECT_EQ(storages.GetStorages().back(), given);
    // Writes both files, so that the removal below has one to delete.
    Await(storages.StartSaveAllAsync());
    // Removes the first storage of the type along with its file. The search then reaches the
    // second, whose number is 4.
    storages.RemoveStorage<NoteRecord>(true);
    EXPECT_FALSE(fs::exists(DataFolder() / "notes/made"));
    EXPECT_EQ(storages.FindValue<NoteRecord>()->number, 4);
}

TEST_F(RecordsTest, AFailedDownloadNeverCostsTheCloudCopy) {
    ReachStage(12);
    Push();
    const fs::path file = FileOf<UserData>();
    fs::remove(file);

    // The local file is gone and the cloud gives no answer, so the start goes on with a new player
    // at stage 1.
    Stall(Facility::CloudFiles);
    Restart();
    EXPECT_EQ(StageLevel(), 1);
    ReachStage(2);
    Fail(Facility::CloudFiles);
    Restart();
    EXPECT_EQ(StageLevel(), 2);
    Mend(Facility::CloudFiles);
    // The copy at stage 12 has not been read since the file was lost, so this push must not put
    // stage 2 over it.
    Push();

    Restart();
    // The first start that reaches the cloud takes its copy, and the local record of stage 2 is
    // kept beside it as ".replaced".
    EXPECT_EQ(StageLevel(), 12);
    EXPECT_TRUE(HasFileBeside(file, ".replaced"));
    ReachStage(13);
    Push();
    // With the file gone again, stage 13 can come only from the cloud, which proves that the push
    // went through.
    fs::remove(file);
    Restart();
    EXPECT_EQ(StageLevel(), 13) << "settled, it is uploaded again";
}

TEST_F(RecordsTest, ADamagedSettledMarkNeverHandsAGoodRecordToTheCloudCopy) {
    signInFirst = true;
    Restart();
    ReachStage(12);
    Push();
    // The mark lies beside the record and holds the folder name of the account with which the
    // record was settled.
    const fs::path mark = FileOf<UserData>().string() + ".settled";
    const std::string folder = Brel::Cryptography::GetSHA256(SocialPlatformManager::Id());
    ASSERT_EQ(Service<Platform::IFiles>::Get().Read(mark, 1024), folder);

    // None of these is a valid folder name, though the second and third differ from one by a
    // single character.
    const std::vector<std::pair<const char*, std::string>> damages{
        {"empty", ""},
        {"with a line break", folder + "\n"},
        {"with a space", folder + " "},
        {"cut short", folder.substr(0, 20)},
        {"garbled", "\xff\xfe not a folder"},
        {"huge", std::string(1 << 20, 'a')},
    };
    int stage = 12;
    for (const auto& [what, bytes] : damages) {
        // Nothing is pushed in this loop, so the cloud stays at stage 12 while the local record
        // climbs from 13 to 18. Taking the wrong copy would show at once.
        ReachStage(++stage);
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before the restart reads it.
        std::ofstream(mark, std::ios::binary) << bytes;
        Restart();
        EXPECT_EQ(StageLevel(), stage) << what;
        EXPECT_FALSE(HasFileBeside(FileOf<UserData>(), ".replaced")) << what;
    }

    // A mark of another account's folder: the copy of the account that is signed in now goes first.
    ReachStage(++stage);
    // A readable mark that names another folder does count. The local record, now at stage 19, is
    // set aside and the cloud's 12 is taken.
    std::ofstream(mark, std::ios::binary) << Brel::Cryptography::GetSHA256("someone else");
    Restart();
    EXPECT_EQ(StageLevel(), 12);
    EXPECT_TRUE(HasFileBeside(FileOf<UserData>(), ".replaced"));
}

TEST_F(RecordsTest, AWellFormedRecordOfWhatNoPlayGivesIsDamagedAndTheCloudCopyTakesItsPlace) {
    RewardHelper::GetReward(std::array{ItemData(EItem::Coin_Free, 70), ItemData(EBuff::InfinityHeart, 3600)});
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    ReachStage(12);
    Push();

    // Returns a function that spoils the record in memory and saves it the usual way. The file is
    // then properly written and encrypted, and only its values are impossible.
    const auto coinsTo = [](std::int64_t amount) {
        return [amount] {
            for (ItemData& item : PlayerRecord<UserItemData>().listItems)
                if (item.itemId == EItem::Coin_Free) item.itemValue = amount;
            // Saves this one record to disk; the good copy in the cloud is not touched.
            Await(DataStorageManager::Instance().StartSaveAsync<UserItemData>());
        };
    };
    const auto stageTo = [](int level) {
        return [level] {
            GameService::UserData().stageLevel = level;
            Await(DataStorageManager::Instance().StartSaveAsync<UserData>());
        };
    };
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"stage 0", stageTo(0)},
        {"stage -5", stageTo(-5)},
        {"the largest stage", stageTo(std::numeric_limits<int>::max())},
        {"the most coins", coinsTo(std::numeric_limits<std::int64_t>::max())},
        {"coins below 0", coinsTo(-1000)},
        {"a heart charged at no date",
         [] {
             auto& items = PlayerRecord<UserItemData>().listItems;
             // Put in front of the other entries, with a negative due time that stands for no
             // date.
             items.insert(items.begin(), ItemData(EItem::Heart, 0))->remainChargeTime = std::int64_t{-5};
             Await(DataStorageManager::Instance().StartSaveAsync<UserItemData>());
         }},
        {"a nickname of a million letters",
         [] {
             GameService::UserData().nickName = std::string(1'000'000, 'a');
             Await(DataStorageManager::Instance().StartSaveAsync<UserData>());
         }},
        {"a record past the size of one",
         [] {
             Await(DataStorageManager::Instance().StartSaveAsync<UserData>());
             // Adds 3 MiB of spaces to a good file, so only its size can give it away.
             std::ofstream(FileOf<UserData>(), std::ios::app) << std::string(3 << 20, ' ');
         }},
        {"a buff that ends at no date",
         [] {
             for (BuffData& buff : PlayerRecord<UserBuffData>().listBuffs) buff.RemainTime = -1;
             Await(DataStorageManager::Instance().StartSaveAsync<UserBuffData>());
         }},
    };
    // Every restart brings back the good copy from the cloud, so each damage starts from whole
    // records. All three records are checked each time, since a damage to one must not cost the
    // others.
    for (const auto& [what, damage] : damages) {
        damage();
        RestartAfterPowerCut();
        EXPECT_TRUE(loaded) << what;
        EXPECT_EQ(StageLevel(), 12) << what;
        EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins) << what;
        EXPECT_TRUE(BuffUtils::CheckValid(EBuff::InfinityHeart)) << what;
    }
    EXPECT_TRUE(HasFileBeside(FileOf<UserData>(), ".damaged"));
    EXPECT_TRUE(HasFileBeside(FileOf<UserItemData>(), ".damaged"));
    EXPECT_TRUE(HasFileBeside(FileOf<UserBuffData>(), ".damaged"));

    // Without a cloud copy, a new player's record takes the place of one at stage 0.
    Fail(Facility::CloudFiles);
    stageTo(0)();
    RestartAfterPowerCut();
    EXPECT_EQ(StageLevel(), 1);
}

TEST_F(RecordsTest, ALinkTakesTheAccountsRecordsTheExtraOneIncluded) {
    // Started but not awaited, so the second call comes while the first is still at work.
    Task<std::shared_ptr<RecordStorage>> first = GameService::LoadOrCreateDataStorage<NoteRecord>();
    const auto second = Await(GameService::LoadOrCreateDataStorage<NoteRecord>());
    // The result can be read here because both calls wait for the same load.
    EXPECT_EQ(first.Result(), second) << "overlapping loads share one storage";

    // An account without copies is given this device's.
    PlayerRecord<NoteRecord>().number = 7;
    ReachStage(30);
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));
    EXPECT_EQ(StageLevel(), 30);

    // From here the device gets other values, 1 and stage 2, so a 7 and a 30 at the end can come
    // only from the account.
    Restart();
    Await(GameService::LoadOrCreateDataStorage<NoteRecord>());
    PlayerRecord<NoteRecord>().number = 1;
    ReachStage(2);
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));

    Fail(Facility::CloudFiles);
    // This link fails to reach the copies. The push after it must not put the device's records
    // over them, or the second link would find stage 2.
    Await(UserDataReader::PlatformLinkInitialize());
    Mend(Facility::CloudFiles);
    Push();
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));
    EXPECT_EQ(StageLevel(), 30);
    // The extra record is not among those made at the start, and the link still has to fetch it
    // with the others.
    EXPECT_EQ(PlayerRecord<NoteRecord>().number, 7);
}

TEST_F(RecordsTest, AnInstallThatCouldNotSignInNeverOverwritesTheAccountsCopy) {
    options.account = "ann";
    Restart();
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));
    ReachStage(30);
    Push();

    // The same account on a new install, whose first start does without the sign-in.
    const fs::path records = DataFolder() / Brel::Cryptography::GetSHA256(PlayerId);
    fs::remove_all(records);
    Restart();
    EXPECT_EQ(StageLevel(), 1);
    ReachStage(2);
    // Pushes stage 2 without a sign-in; it must not land on the account's copy of stage 30.
    Push();

    // With the sign-in the start finds the account's copy and prefers it to the local stage 2.
    signInFirst = true;
    Restart();
    EXPECT_EQ(StageLevel(), 30);
    Push();
    // Clearing the device once more shows what the cloud holds, not what was left on disk.
    fs::remove_all(records);
    Restart();
    EXPECT_EQ(StageLevel(), 30) << "the account's copy is whole";
}

TEST_F(RecordsTest, ASaveOfOneRecordThatFindsTheFolderGoneWritesThemAll) {
    // With the data folder removed under the game, a save of the items alone is the only one before the battery dies,
    // and the next start must still be where the player was: in a window, where the player watches the frames, as in
    // the driver's time.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "frames shown" : "frames not shown");
        // Adds a record beyond those of the start, which the save must write as well.
        Await(GameService::LoadOrCreateDataStorage<NoteRecord>());
        PlayerRecord<NoteRecord>().number = 7;
        ReachStage(12);
        // Files that were saved a moment ago are gone, though the game still has all records in
        // memory.
        fs::remove_all(DataFolder());
        FrameLoop::SetRealTime(shown);
        RewardHelper::GetReward(ItemData(EItem::Coin_Free, 40));
        const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
        // Only the items are asked for. Were they alone written, the next start would have the
        // coins but neither the stage nor the note.
        ASSERT_TRUE(Await(GameService::SaveItemDataOnly()));
        FrameLoop::SetRealTime(false);

        int missing = 0;
        const Log::Listener listener([&](LogLevel level, std::string_view message) {
            // Adds 1 for each record that the next start finds without a file.
            missing += level == LogLevel::Error && message == "Local file is empty. Start loading cloud data";
        });
        RestartAfterPowerCut();
        Await(GameService::LoadOrCreateDataStorage<NoteRecord>());
        EXPECT_EQ(StageLevel(), 12);
        EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins);
        EXPECT_EQ(PlayerRecord<NoteRecord>().number, 7);
        EXPECT_EQ(missing, 0) << "every record is on the disk";
    }
}

TEST_F(RecordsTest, AQueuedJobWaitsWhileALinkedRecordFolderIsCopiedAndFailsNothing) {
    // The player moved the records elsewhere and linked them back: the first write of the run has a copy to make
    // beside the frames, and a lesson's save that comes meanwhile waits for it rather than failing.
    const fs::path records = DataFolder() / Brel::Cryptography::GetSHA256(PlayerId), moved = TempFolder() / "moved";
    fs::rename(records, moved);
    // Enough files for the copy to last over many frames, so that the queued save really meets it
    // under way.
    for (int file = 0; file < 3000; ++file) std::ofstream(moved / Format("extra-{0}", file));
    fs::create_directory_symlink(moved, records);
    FrameLoop::SetRealTime(true);
    // Puts the frames back on test time even when an assertion ends the test early.
    const ScopeExit inTestTime([] { FrameLoop::SetRealTime(false); });
    Task<bool> saved = SaveQueue::Get().Add(
        []() -> Task<> { co_await DataStorageManager::Instance().StartSaveAsync<UserTutorialData>(); });
    // The copy takes the time of the disk, not the frames'.
    ASSERT_TRUE(StepUntil([&] {
        // Frames alone would pass too quickly, so each check gives the disk a millisecond of real
        // time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return saved.IsDone();
    }));
    EXPECT_TRUE(saved.Result());
    // symlink_status does not follow a link, so this is true only once a real folder has replaced
    // it.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(records)));
    EXPECT_TRUE(fs::exists(records / "extra-2999"));
}

TEST_F(RecordsTest, ASaveOfSomeRecordsTakesTheSavesQueuedBehindIt) {
    // An items save that waits behind a slow job runs after a reward has been paid and marked, and holds its coins; the
    // power goes at each frame from then on, and what starts again has the coins with the mark, or neither.
    for (int cutAfter = 0; cutAfter < 4; ++cutAfter) {
        SCOPED_TRACE(cutAfter);
        const std::int64_t before = ItemController::Amount(EItem::Coin_Free);
        // Holds up the queue for a frame, so the saves added below are still waiting when the
        // reward is paid.
        GameService::AddSaveQueue([]() -> Task<> { co_await NextFrame(); });
        // Queued before the reward, but it writes the records as they are when it runs, and so
        // includes the 40 coins. If the user's mark were left for a later write, a cut between the
        // two would keep the coins without the mark, and the reward could be paid again.
        GameService::SaveItemDataOnly().Detach();
        RewardHelper::GetReward(ItemData(EItem::Coin_Free, 40));
        GameService::UserData().serialWinRewarded = true;
        GameService::SaveUserDataOnly().Detach();
        // Zero to three frames, so the cut falls before, between and after the steps of the queue.
        StepFrames(cutAfter);
        RestartAfterPowerCut();

        const bool marked = PlayerRecord<UserData>().serialWinRewarded;
        EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), marked ? before + 40 : before);
        // Clears the mark on disk too, or the next round would read this round's mark and expect
        // coins it did not get.
        GameService::UserData().serialWinRewarded = false;
        ASSERT_TRUE(Await(GameService::SaveAllData()));
    }
}

TEST_F(RecordsTest, AfterAFailedSaveItsRecordsGoWithTheNextOne) {
    const std::int64_t before = ItemController::Amount(EItem::Coin_Free);
    Fail(Facility::Files);
    RewardHelper::GetReward(ItemData(EItem::Coin_Free, 40));
    GameService::UserData().serialWinRewarded = true;
    // Neither record reaches the disk, and the failed save has to remember both.
    EXPECT_FALSE(Await(GameService::SaveTogether<UserItemData, UserData>()));
    Mend(Facility::Files);

    // Asks for the items alone. The mark in the user record can be on disk afterwards only if the
    // failed save's records were taken along.
    EXPECT_TRUE(Await(GameService::SaveItemDataOnly()));
    RestartAfterPowerCut();
    EXPECT_TRUE(PlayerRecord<UserData>().serialWinRewarded);
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), before + 40);
}

TEST_F(RecordsTest, RecordsLeftUnwrittenAreWrittenOnceTheDiskIsBack) {
    // Coins earned while the disk fails; it is back before the next write, a pause or the quit, and nothing else
    // changes: the next start has them all the same.
    struct Case {
        const char* then;
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"a write of something else", [] { ASSERT_TRUE(Await(SaveQueue::Get().Add([]() -> Task<> { co_return; }))); }},
        {"a pause",
         [] {
             FrameLoop::SetPaused(true);
             StepFrames();
         }},
        {"a quit", [this] { Restart(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.then);
        // Read again in each round, since the coins of the earlier rounds are kept and add up.
        const std::int64_t before = ItemController::Amount(EItem::Coin_Free);
        Fail(Facility::Files);
        RewardHelper::GetReward(ItemData(EItem::Coin_Free, 40));
        EXPECT_FALSE(Await(GameService::SaveItemDataOnly()));
        Mend(Facility::Files);
        each.act();
        RestartAfterPowerCut();
        EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), before + 40);
    }
}

TEST_F(RecordsTest, AMarkInThePreferencesIsWrittenWithTheReward) {
    RewardHelper::GetReward(ItemData(EItem::Coin_Free, 40));
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    Prefs::SetInt("given", 1);
    // The preferences are a store of their own, so they have to be named with the item record. A
    // mark without its reward would lose the coins, and a reward without its mark could be paid
    // twice.
    ASSERT_TRUE(
        Await(GameService::SaveRecords({.types = {Brel::StoredType::Of<UserItemData>()}, .preferences = true})));
    RestartAfterPowerCut();
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins);
    EXPECT_EQ(Prefs::GetInt("given"), 1);
}

TEST_F(RecordsTest, TheLoadRepairsTheUserAndStartsTheDayLimitedCountsAgain) {
    constexpr int Daily = 9000, Once = 8001, Gone = 424242;
    // Half an hour past midnight UTC, so that a purchase 40 minutes old falls on the day before.
    TestClock().SetUtcNow(DateTime(2026, 3, 10, 0, 30, 0, DateTimeKind::Utc));
    const auto bought = [](int shopId, int count, DateTime when) {
        PurchaseData purchase(shopId, count);
        purchase.purchasedTickTime = when.Ticks();
        return purchase;
    };
    // Values the load has to put right: a level of 0 and an empty name. The win count is valid,
    // and is expected in the preferences afterwards.
    auto& user = GameService::UserData();
    user.stageInfinityLevel = 0;
    user.nickName = "";
    user.serialWinCount = 4;
    PlayerRecord<UserItemData>().purchaseDatas = {
        bought(Daily, 3, DateTime(2026, 3, 9, 23, 50, 0)),  // yesterday, though only 40 minutes ago
        bought(Daily, 2, DateTime(2026, 3, 10, 0, 10, 0)),
        bought(Once, 1, DateTime(2026, 3, 1)),
        bought(Gone, 5, DateTime(2026, 3, 1)),
    };
    ASSERT_TRUE(Await(GameService::SaveAllData()));

    Restart();
    EXPECT_EQ(GameService::UserData().stageInfinityLevel, 1);
    EXPECT_THAT(std::string(GameService::UserData().nickName), testing::MatchesRegex("Guest_[1-9][0-9]{5}"));
    EXPECT_EQ(ModelFactory::CreateOrGet<UserDataModel>()->UserNickName.Value(), GameService::UserData().nickName);
    EXPECT_EQ(Prefs::GetInt("TempWin"), 4);
    const auto& purchases = PlayerRecord<UserItemData>().purchaseDatas;
    ASSERT_EQ(purchases.size(), 4u);
    // The UTC date decides, not the hours passed. The purchase at 23:50 starts again at 0, and the
    // one at 0:10 keeps its 2.
    EXPECT_EQ(purchases[0].buyCount, 0) << "a new UTC day starts the count again";
    // The time moves to now along with the count, so the entry belongs to the new day and is not
    // reset again at each load.
    EXPECT_EQ(purchases[0].purchasedTickTime, Clock::UtcNow().Ticks());
    EXPECT_EQ(purchases[1].buyCount, 2);
    EXPECT_EQ(purchases[2].buyCount, 1) << "only the day-limited products";
    EXPECT_EQ(purchases[3].buyCount, 5) << "nor one that the shop no longer has";
}

TEST_F(RecordsTest, AdvertisementsAreCountedOnceAfterALink) {
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));
    auto& network = Service<Platform::IAdNetwork>::Get();
    // Taken after the link, which may have put other records in place, and by reference, so it
    // shows the counts as they rise.
    const auto& log = PlayerRecord<UserEventLogData>();
    const int shown = log.adShowCount, completed = log.rewardAdCompleteCount;
    const double revenue = log.adRevenueAmount;
    // Each event moves one figure: a displayed advertisement the shows, a finished rewarded one
    // the completions, a payment the revenue. If the link had subscribed a second time, each would
    // rise twice.
    network.Events(Platform::AdFormat::Interstitial).displayed.Raise(Platform::AdInfo{});
    network.Events(Platform::AdFormat::Rewarded).rewarded.Raise(Platform::AdInfo{});
    network.Events(Platform::AdFormat::Banner).revenuePaid.Raise(Platform::AdInfo{.revenue = 0.25});
    EXPECT_EQ(log.adShowCount, shown + 1);
    EXPECT_EQ(log.rewardAdCompleteCount, completed + 1);
    EXPECT_DOUBLE_EQ(log.adRevenueAmount, revenue + 0.25);

    // No save is asked for here; the second gives those started by the events time to finish
    // before the cut.
    StepSeconds(1);
    RestartAfterPowerCut();
    EXPECT_EQ(PlayerRecord<UserEventLogData>().adShowCount, shown + 1) << "each count is saved at once";
}

TEST(PlayerRecordDefaults, AreThoseOfANewPlayer) {
    // The number is drawn at random, so a hundred names are tried against its range.
    for (int i = 0; i < 100; ++i) {
        const std::string name = NewGuestName();
        ASSERT_THAT(name, testing::MatchesRegex("Guest_[0-9]{6}"));
        const int number = std::stoi(name.substr(6));
        ASSERT_TRUE(number >= 100001 && number <= 999998) << name;
    }
    UserTutorialData tutorial;
    tutorial.WatchTutorial("a");
    tutorial.WatchTutorial("b");
    // Watching one again moves it to the end instead of listing it twice, so the order is b and
    // then a.
    tutorial.WatchTutorial("a");
    EXPECT_EQ(tutorial.hashTutorialData, (std::vector{UserTutorialData::Hash("b"), UserTutorialData::Hash("a")}));
    EXPECT_TRUE(tutorial.IsWatchedTutorial("b"));
    EXPECT_FALSE(tutorial.IsWatchedTutorial("c"));
}

// The saved records hold these numbers, not the names. If the function gave others, tutorials
// already watched would count as new.
TEST(TutorialHash, IsTheStoredOne) {
    EXPECT_EQ(UserTutorialData::Hash(""), 371857150);
    EXPECT_EQ(UserTutorialData::Hash("ab"), 1093630535);
    // Four characters are passed in, but hashing stops at the zero character, so the result is
    // that of "ab".
    EXPECT_EQ(UserTutorialData::Hash(std::string_view("ab\0c", 4)), 1093630535);
}

}  // namespace
}  // namespace Orvane
