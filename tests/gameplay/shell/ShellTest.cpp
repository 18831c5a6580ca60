/*
 * Boots the game repeatedly over stored data and checks which player records, cloud copies and
 * older saves survive. A typical test changes a record or preference, saves it, makes a facility
 * fail or work again, restarts, and reads the values back. Scripted popups answer for the player
 * and list what was asked, so an empty list means that the boot needed no decision. The older save
 * is an SQLite file that WriteOldSave creates; a boot or RestoreData carries it over, and a
 * preference under OldSaveMigration::StateKey keeps track of that.
 */
#include <functional>
#include <limits>

#include <sqlite3.h>

#include "engine/core/FrameLoop.h"
#include "foundation/identity/SocialPlatformManager.h"
#include "gameplay/board/SaveData.h"
#include "gameplay/shell/CustomData.h"
#include "gameplay/shell/Managers.h"
#include "gameplay/shell/NewDay.h"
#include "gameplay/shell/OldSaveFile.h"
#include "gameplay/shell/OldSaveMigration.h"
#include "platform/Preferences.h"
#include "platform/Web.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemModel.h"
#include "services/records/PlayerRecords.h"
#include "support/gameplay/ScriptedShellPopups.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

using Platform::Facility;

class ShellTest : public PlayerTest {
protected:
    static DataManager& Data() { return Managers::Data(); }
    static std::int64_t Held(int itemId) { return ItemModelFactory::CreateOrGet(itemId)->Amount(); }

    void Boot() {
        // Provided ahead of the boot, because the boot itself may ask the player whether to start
        // anew.
        Service<IShellPopups>::Provide(popups);
        Await(Managers::Boot());
        StepSeconds(1);
    }
    // A value expected after this must have been saved before it, or be one that the boot sets
    // itself.
    void Reboot() {
        Restart();
        Boot();
    }
    static std::string RecordFile() { return DataStorageManager::Instance().FindStorage<CustomData>()->FullName(); }
    // Reads the copy in the cloud and not the record in memory, so a test can tell a local save
    // from one that was also uploaded.
    static int BestInCloud() {
        return Await(DataStorageManager::Instance().LoadFromCloudAsync<CustomData>(false)).value->legacyTopPoint;
    }

    // The change is SQL run after the tables are filled, so a test can alter or delete rows of the
    // standard save. The tables are created without a check for existing ones, so an earlier file
    // must be removed before this is called again.
    static void WriteOldSave(const std::string& change = "") {
        const std::string sql = R"(
            create table UserTable(ID, top_point, coin, now_character, bg_sound, ball_count, ball_position, now_stage);
            insert into UserTable values(1, 300, 777, 5, 1, 50, 570, 55);
            create table CharacterTable(ID, character_index);
            insert into CharacterTable values(1, 5), (2, 9), (3, 4000);
            create table NoAdsTable(ID, DATA);
            insert into NoAdsTable values(0, 1);
            create table BrickTable(ID, x_position, y_position, type, count);
            insert into BrickTable values(1, 437, 1358, 2, 15), (2, 84, 1534, 7, 3), (3, 261, 1534, 11, 1),
                                         (4, 613, 1534, 14, 1), (5, 1500, 1534, 4, 1);)" +
                                change;
        sqlite3* file = nullptr;
        sqlite3_open(OldSaveFile::Location().c_str(), &file);
        EXPECT_EQ(sqlite3_exec(file, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
    }

    ScriptedShellPopups popups;
};

TEST_F(ShellTest, ANewPlayerIsSetUpOnceAndKeepsWhatIsSaved) {
    Boot();
    EXPECT_EQ(Prefs::GetInt("NewUser"), 1);
    EXPECT_EQ(Held(BallItemBase + 1), 1);

    // With the mark gone, a second setup would write it again; its absence after the reboot shows
    // that the player was not set up twice.
    Prefs::DeleteKey("NewUser");
    Data().BallId = 5;
    Data().PassReward = {2, 7};
    Data().LegacySaveData = SaveData{.Line = 12}.ToText();
    Prefs::SetInt("stageCount", 25);
    Await(Data().SaveCustomStorage(false));
    // Changed after the save, so the 25 expected below can only have come from the record.
    Prefs::SetInt("stageCount", 3);
    Reboot();

    EXPECT_EQ(Data().BallId, 5);
    EXPECT_EQ(Data().PassReward, (std::set{2, 7}));
    // The number of the saved run's line is copied to this preference at boot.
    EXPECT_EQ(Prefs::GetInt("infinity_number"), 12);
    EXPECT_EQ(Prefs::GetInt("stageCount"), 25);
    EXPECT_FALSE(Prefs::HasKey("NewUser"));
    EXPECT_TRUE(popups.shown.empty());
}

TEST_F(ShellTest, ACountOfGamesThatNoPlayGivesLeavesTheRecordLoadable) {
    Boot();
    Data().BallId = 5;
    // Neither this value nor the negative one can come from play. If they made the record
    // unreadable, the ball would be lost and the player asked about a new start.
    Prefs::SetInt("stageCount", std::numeric_limits<int>::max());
    Prefs::SetInt("infinityFirstCount", -4);
    Await(Data().SaveCustomStorage(true));
    Reboot();
    EXPECT_EQ(Data().BallId, 5);
    EXPECT_TRUE(popups.shown.empty());
    EXPECT_EQ(Prefs::GetInt("stageCount"), std::numeric_limits<int>::max());
}

TEST_F(ShellTest, TheCloudGetsTheLatestSaveWhenAskedOrEveryThirtyFirstTime) {
    Boot();
    // Thirty saves stay on the device. The loop leaves the score at 31, which is what the
    // thirty-first save then uploads.
    for (Data().BestScore = 1; Data().BestScore <= 30; ++Data().BestScore) Await(Data().SaveCustomStorage(false));
    EXPECT_EQ(BestInCloud(), 0);
    Await(Data().SaveCustomStorage(false));
    EXPECT_EQ(BestInCloud(), 31);

    // Started but not awaited, so the save that asks for the cloud runs into one already under way
    // and must still upload the score of 99.
    GameService::SaveAllData().Detach();
    Data().BestScore = 99;
    Await(Data().SaveCustomStorage(true));
    EXPECT_EQ(BestInCloud(), 99);
}

TEST_F(ShellTest, SearchingAgainForALostRecordAsksTheCloud) {
    Boot();
    Data().BestScore = 120;
    Await(Data().SaveCustomStorage(true));
    // Taken before the restart, while the storage that knows the path is still there.
    const std::string file = RecordFile();
    Restart();
    std::filesystem::remove(file);

    // Never signed in, the player has a copy in the cloud folder of the player id.
    Fail(Facility::SignIn);
    Fail(Facility::CloudFiles);
    // The default answer searches again. The cloud still fails at the first popup and answers from
    // the second on, so the first search finds nothing and the second finds the record.
    popups.onShown = [&] {
        if (popups.shown.size() == 2) Mend(Facility::CloudFiles);
    };
    Boot();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"NewStart", "NewStart"}));
    EXPECT_EQ(Data().BestScore, 120);

    Data().BestScore = 150;
    Await(Data().SaveCustomStorage(false));
    Reboot();
    EXPECT_EQ(Data().BestScore, 150) << "what was found is not fetched again over later play";
}

TEST_F(ShellTest, SearchingAgainFindsEveryRecordOfTheAccountAsAStartDoes) {
    options.backendFolder = TempFolder() / "backend";
    options.account = "account";
    signInFirst = true;
    Restart();
    Boot();
    GameService::UserData().stageLevel = 40;
    Data().BestScore = 120;
    Await(GameService::SaveAllData());
    Await(Data().SaveCustomStorage(true));
    Await(DataStorageManager::Instance().StartSaveAllCloudAsync());
    // Removes the whole folder, so that every record has to come back from the account and not
    // just the one that the shell keeps.
    std::filesystem::remove_all(std::filesystem::path(RecordFile()).parent_path());

    // The records are gone and the game starts offline; the network is back before the player searches again.
    SetOnline(false);
    Restart();
    popups.onShown = [&] {
        SetOnline(true);
        // Ends the test if the search keeps failing: from the third popup on the player accepts a
        // new start instead of searching for ever.
        if (popups.shown.size() > 2) popups.answer = true;
    };
    Boot();
    EXPECT_EQ(popups.shown, std::vector<std::string>{"NewStart"});
    EXPECT_EQ(GameService::UserData().stageLevel, 40);
    EXPECT_EQ(Data().BestScore, 120);
}

TEST_F(ShellTest, ANewStartNeverCostsACloudCopyThatDidNotAnswer) {
    Boot();
    Data().BestScore = 500;
    Await(Data().SaveCustomStorage(true));
    // With neither a record nor the mark of the older save, the boot takes this for a new player
    // and begins at 0 without having heard from the cloud.
    std::filesystem::remove(RecordFile());
    Prefs::DeleteKey(OldSaveMigration::StateKey);

    Fail(Facility::CloudFiles);
    Reboot();
    ASSERT_EQ(Data().BestScore, 0);
    Mend(Facility::CloudFiles);
    // Asks for an upload of the new, empty progress. The copy that could not be read earlier must
    // win over it.
    Await(Data().SaveCustomStorage(true));
    EXPECT_EQ(BestInCloud(), 500);
}

TEST_F(ShellTest, APlayerWhosePreferencesLostTheOldSavesMarkIsStillPastIt) {
    Boot();
    Data().BallId = 5;
    Await(Data().SaveCustomStorage(false));
    Prefs::DeleteKey(OldSaveMigration::StateKey);
    Prefs::Save();
    Reboot();
    // The record that was found is proof enough that the older save is dealt with, so the boot
    // writes the mark again.
    EXPECT_EQ(Prefs::GetInt(OldSaveMigration::StateKey), OldSaveMigration::Handled);
    EXPECT_EQ(Data().BallId, 5);

    // Without it, the next lost record would start the player anew without asking.
    std::filesystem::remove(RecordFile());
    Fail(Facility::CloudFiles);
    popups.answer = true;
    Reboot();
    EXPECT_EQ(popups.shown, std::vector<std::string>{"NewStart"});
}

TEST_F(ShellTest, ALinkedAccountsRecordOutlivesTheNextSave) {
    Boot();
    Data().BestScore = 500;
    Await(Data().SaveCustomStorage(false));
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));

    Reboot();
    // A lower score saved over the linked one, on this device only, so the link below has two
    // different records to settle.
    Data().BestScore = 20;
    Await(Data().SaveCustomStorage(false));
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    // Started but not awaited, so that the save below is asked for in the middle of it. The save
    // must not upload the 20 before the link has brought back the 500.
    const Task<bool> link = UserDataReader::PlatformLinkInitialize();
    ASSERT_TRUE(Await(Data().SaveCustomStorage(true))) << "asked for while the link runs";
    EXPECT_EQ(Data().BestScore, 500);
    EXPECT_EQ(BestInCloud(), 500);
}

TEST_F(ShellTest, AnAccountLinkedOnAPhoneThatCarriedTheOldSaveOverKeepsItsRecord) {
    options.backendFolder = TempFolder() / "backend";
    options.account = "account";
    Restart();
    Boot();
    Data().BestScore = 500;
    Await(Data().SaveCustomStorage(false));
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));

    // A second data folder with the same backend acts as another phone of the same account, one
    // that holds only the older save.
    options.dataFolder = TempFolder() / "phone with the old version";
    Restart();
    WriteOldSave();
    Boot();
    ASSERT_EQ(Data().BestScore, 300);
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));
    // The older save brought 300 to this phone and the account held 500. The higher one must be
    // left on the phone and in the cloud.
    Await(Data().SaveCustomStorage(true));
    EXPECT_EQ(Data().BestScore, 500);
    EXPECT_EQ(BestInCloud(), 500);
}

TEST_F(ShellTest, DamagedStoredValuesCountAsAbsent) {
    // Leaves the table in place but without its row, so the save can be opened and has no player
    // in it.
    WriteOldSave("delete from UserTable;");
    Prefs::SetString("LastAccessDate", "yesterday");
    Boot();
    EXPECT_EQ(Data().BallId, 1);

    Data().LegacySaveData = "{broken";
    Await(Data().SaveCustomStorage(false));
    Reboot();
    EXPECT_EQ(Data().LegacySaveData, "");
    // The default of -1 tells a stored 0 apart from a preference that was never written.
    EXPECT_EQ(Prefs::GetInt("infinity_number", -1), 0);
}

TEST_F(ShellTest, AnOldSaveOfWhatNoPlayGivesOrPastTheSizeOfOneIsNotCarriedOver) {
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"coins below 0", [] { WriteOldSave("update UserTable set coin = -777;"); }},
        {"a score below 0", [] { WriteOldSave("update UserTable set top_point = -1;"); }},
        {"300 MB",
         [] {
             WriteOldSave();
             // Grows a valid save to 300 * 1024 * 1024 bytes without touching its contents, so its
             // size is the only reason to refuse it.
             std::filesystem::resize_file(OldSaveFile::Location(), 300 << 20);
         }},
    };
    Boot();
    // Taken after a first boot, since a new player may already hold coins; a refused save must
    // leave exactly this amount.
    const std::int64_t coins = Held(EItem::Coin_Free);
    for (const auto& [what, damage] : damages) {
        // Makes the next boot look at the save again; otherwise only the first kind of damage
        // would be tried.
        Prefs::DeleteKey(OldSaveMigration::StateKey);
        damage();
        Reboot();
        EXPECT_EQ(Data().BestScore, 0) << what;
        EXPECT_EQ(Held(EItem::Coin_Free), coins) << what;
        std::filesystem::remove(OldSaveFile::Location());
    }
}

TEST_F(ShellTest, AnOldSavePastWhatTheRecordsHoldIsCarriedOverWithinTheirBounds) {
    const std::string most = std::to_string(std::numeric_limits<int>::max());
    const struct {
        std::string change;
        int best, line, balls, hp;
    } cases[] = {
        {"update UserTable set top_point = " + most + ";", static_cast<int>(RecordBounds::Count), 55, 50, 15},
        {"update UserTable set now_stage = " + most + ", ball_count = " + most + ";", 300, SaveData::MostLines,
         SaveData::MostBalls, 15},
        {"update UserTable set now_stage = 0; update BrickTable set count = 0 where ID = 1;", 300, 1, 50, 1},
    };
    popups.answer = true;  // A record set aside is not searched for without end.
    for (const auto& [change, best, line, balls, hp] : cases) {
        SCOPED_TRACE(change);
        std::filesystem::remove(OldSaveFile::Location());
        Prefs::DeleteKey(OldSaveMigration::StateKey);
        WriteOldSave(change);
        Reboot();
        // The first boot carries the save over and the second has to load what was stored. A value
        // past the bounds would show only now, by the record being set aside and the ball lost.
        Reboot();
        EXPECT_EQ(Data().BestScore, best);
        EXPECT_EQ(Data().BallId, 5) << "the record was set aside";
        // Reported without ending the test, so that the remaining cases still run; an empty text
        // is not a run to parse.
        if (Data().LegacySaveData.empty()) {
            ADD_FAILURE() << "the run is lost";
            continue;
        }
        const SaveData run = SaveData::Parse(Data().LegacySaveData);
        EXPECT_NO_THROW(run.Validate());
        EXPECT_EQ(run.Line, line);
        EXPECT_EQ(run.BallCount, balls);
        EXPECT_EQ(run.SaveDatas.front().Hp, hp);
    }

    // A player with progress of their own takes the old score over in the lobby.
    Data().BestScore = 200;
    GameService::UserData().stageLevel = 8;
    Await(GameService::SaveAllData());
    Await(Data().SaveCustomStorage(false));
    std::filesystem::remove(OldSaveFile::Location());
    // Opens the migration again, this time for a player who has progress to compare with the older
    // save.
    Prefs::SetInt(OldSaveMigration::StateKey, 0);
    WriteOldSave("update UserTable set top_point = " + most + ";");
    Reboot();
    EXPECT_TRUE(Await(OldSaveMigration::RestoreData()));
    Reboot();
    EXPECT_EQ(Data().BestScore, RecordBounds::Count);
    EXPECT_NE(Data().BallId, 0);
}

TEST_F(ShellTest, BlocksAreIntroducedAgainOnlyOnALaterDay) {
    // Records the current day, which the steps below are measured against.
    NewDay::CheckDailyTutorial();
    // The steps add up: the clock stands at day 0, -1, 0 and then 3. The step of +1 only returns
    // to the day already recorded, so going back must not have moved that day, and only the last
    // step is a later one.
    for (const auto& [days, taught] : {std::pair{0, 1}, {-1, 1}, {1, 1}, {3, 0}}) {
        Prefs::SetInt("Move", 1);
        TestClock().Advance(TimeSpan::FromDays(days));
        NewDay::CheckDailyTutorial();
        EXPECT_EQ(Prefs::GetInt("Move"), taught) << days;
    }
}

TEST_F(ShellTest, TheBootStoresTheServersTimeInLocalTermsAndTheDayByLocalMidnight) {
    // 21:00 there, on a clock two minutes behind the server's.
    TestClock().SetLocalOffset(TimeSpan::FromHours(9));
    const std::string url = Service<Platform::IWeb>::Get().TimeAddress() + "/api/timezone/Etc/UTC";
    // The server's 12:02 plus the offset of nine hours gives the 21:02 expected below, and
    // midnight is that of the local day.
    Switches().webReplies[url] =
        Platform::WebResponse{.body = Json::Object({{"datetime", "2026-03-04T12:02:00.123456+00:00"}}).Dump()};
    // An unreadable earlier value must be replaced and must not stop the boot.
    Prefs::SetString("CurrentAccessTime", "garbage");
    Boot();
    EXPECT_EQ(Prefs::GetString("CurrentAccessTime"), "2026-03-04T21:02:00.1234560Z");
    EXPECT_EQ(Prefs::GetString("LastAccessDate"), "2026-03-04T00:00:00.0000000+09:00");
}

TEST_F(ShellTest, OnlyAYesQuits) {
    Boot();
    // The refusal is tried first, because a quit already requested by the yes would hide one that
    // the no requested wrongly.
    for (const bool yes : {false, true}) {
        popups.answer = yes;
        Await(DataManager::GameClose());
        EXPECT_EQ(FrameLoop::IsQuitRequested(), yes);
    }
}

TEST_F(ShellTest, TheOldSaveIsGivenUpOnlyOnceItHasBeenCarriedOver) {
    WriteOldSave();
    // The record cannot be written during this boot, so the older save must stay whole for another
    // try.
    Fail(Facility::Files);
    Boot();
    EXPECT_EQ(Prefs::GetInt("DS"), 0);
    const auto kept = OldSaveFile::Read();
    // FAIL returns from the test, which keeps the lines after it from reading a save that is not
    // there.
    if (!kept) FAIL() << "the old save is gone";
    EXPECT_TRUE(kept->hasBallTable);

    Mend(Facility::Files);
    Reboot();
    const auto carried = OldSaveFile::Read();
    if (!carried) FAIL() << "the old save is gone";
    // The ball table is dropped once the carrying over has succeeded, and its absence is how the
    // file shows that it has been used.
    EXPECT_FALSE(carried->hasBallTable);
    // One more boot, so that the values below are read from the stored record and not left over
    // from the carrying over.
    Reboot();
    EXPECT_EQ(Prefs::GetInt("DS"), 4);
    EXPECT_EQ(Data().BestScore, 300);
    EXPECT_EQ(Data().BallId, 5);
    EXPECT_EQ(Held(EItem::Coin_Free), 777);
    EXPECT_EQ(Held(BallItemBase + 9), 1);
    EXPECT_EQ(Held(BallItemBase + 1), 1);
    EXPECT_TRUE(BuffUtils::CheckValid(EBuff::RemoveAds));

    const SaveData run = SaveData::Parse(Data().LegacySaveData);
    EXPECT_EQ(run.Line, 55);
    EXPECT_EQ(run.FirstBallPosX, -5);
    using enum Define::BlockType;
    // Columns are about 177 apart, from 84 at column 0: 261 gives 1 and 437 gives 2. Height 1534
    // is row 1 and 1358 is row 2. Of the five bricks three remain; the one of type 14 and the one
    // at 1500, beyond the last column, are left out.
    EXPECT_EQ(run.SaveDatas, (std::vector<ElementSaveData>{
                                 {Normal, 1, 2, 2, 15, 15, 5}, {Normal, 0, 0, 1, 3, 3, 0}, {Help, 2, 1, 1, 1, 1, 0}}));
}

TEST_F(ShellTest, APlayerWithProgressIsOfferedWhatTheOldSaveAdds) {
    Boot();
    Data().BestScore = 200;
    Data().LegacySaveData = SaveData{.Line = 40}.ToText();
    GameService::UserData().stageLevel = 8;
    Await(Data().SaveCustomStorage(false));
    Await(GameService::SaveAllData());
    const std::int64_t coins = Held(EItem::Coin_Free);
    Prefs::SetInt("DS", 0);
    WriteOldSave();
    Reboot();
    // The older score only waits here. The player's own 200 stays until the offer is accepted.
    EXPECT_EQ(Data().tempScore, 300);

    popups.answer = true;
    EXPECT_TRUE(Await(OldSaveMigration::RestoreData()));
    // The middle entry sets the older run's line, 55, against the player's own, 40.
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"LostData", "Run 55 40", "Restored 4"}));
    Reboot();
    EXPECT_EQ(Data().BestScore, 300);
    EXPECT_EQ(Prefs::GetInt("infinity_number"), 55);
    // Coins are added to those already held, while the score and the run are replaced by the older
    // ones.
    EXPECT_EQ(Held(EItem::Coin_Free), coins + 777);
    EXPECT_TRUE(BuffUtils::CheckValid(EBuff::InfinityHeart));
    // Nothing is left to restore, so a second request is turned down and pays nothing.
    EXPECT_FALSE(Await(OldSaveMigration::RestoreData()));
}

TEST_F(ShellTest, APowerCutDuringTheRestoreNeverPaysItTwice) {
    Boot();
    GameService::UserData().stageLevel = 8;
    Await(GameService::SaveAllData());
    popups.answer = true;
    // Cuts the power 0 to 3 frames after the coins appear, to catch the moments between paying and
    // the end of the restore.
    for (int cutAfter = 0; cutAfter < 4; ++cutAfter) {
        SCOPED_TRACE(cutAfter);
        // Each old save has a better score than the last restore left, so that it has something to add.
        std::filesystem::remove(OldSaveFile::Location());
        // The scores rise through 400, 500, 600 and 700.
        WriteOldSave("update UserTable set top_point = " + std::to_string(400 + 100 * cutAfter) + ";");
        Prefs::SetInt(OldSaveMigration::StateKey, 0);
        Reboot();
        const std::int64_t coins = Held(EItem::Coin_Free);
        // The restore is held and not awaited, so it advances only with the frames stepped here
        // and can be cut off halfway.
        const Task<bool> restore = OldSaveMigration::RestoreData();
        ASSERT_TRUE(StepUntil([&] { return Held(EItem::Coin_Free) != coins; }));
        StepFrames(cutAfter);
        RestartAfterPowerCut();
        Boot();

        // The payment and the mark must survive together or not at all. Coins without the mark
        // would be paid again at the next restore, and the mark without the coins would lose them.
        const bool handled = Prefs::GetInt(OldSaveMigration::StateKey) == OldSaveMigration::Handled;
        EXPECT_EQ(Held(EItem::Coin_Free), handled ? coins + 777 : coins);
    }
}

}  // namespace
}  // namespace Orvane
