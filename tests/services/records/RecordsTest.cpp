
#include "engine/core/Wait.h"
#include "foundation/crypto/Cryptography.h"
#include "foundation/identity/SocialPlatformManager.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using GameService::UserInfo::StageLevel;
using Platform::Facility;

struct NoteRecord : Brel::IDataSource {
    int number = 0;
    ORVANE_DESCRIBE(NoteRecord, number)
};

class RecordsTest : public PlayerTest {
protected:
    template <class Record>
    static fs::path FileOf() {
        return DataStorageManager::Instance().FindStorage<Record>()->FullName();
    }
    static void ReachStage(int level) {
        GameService::UserData().stageLevel = level;
        ASSERT_TRUE(Await(GameService::SaveAllData()));
    }
    static void Push() { Await(DataStorageManager::Instance().StartSaveAllCloudAsync()); }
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
    RewardHelper::GetReward(std::array{ItemData(EItem::Coin_Free, 70), ItemData(EBuff::InfinityHeart, 3600)});
    ReachStage(12);

    RestartAfterPowerCut();
    EXPECT_EQ(StageLevel(), 12);
    EXPECT_EQ(GameService::UserData().nickName, name);
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins + 70);
    EXPECT_TRUE(BuffUtils::CheckValid(EBuff::InfinityHeart));
}

TEST_F(RecordsTest, ADamagedFileIsSetAsideAndTheCloudCopyTakesItsPlace) {
    ReachStage(12);
    Push();
    const fs::path file = FileOf<UserData>();
    fs::resize_file(file, 40);

    Restart();
    EXPECT_EQ(StageLevel(), 12);
    EXPECT_TRUE(HasFileBeside(file, ".damaged"));
}

TEST_F(RecordsTest, AFailedDownloadNeverCostsTheCloudCopy) {
    ReachStage(12);
    Push();
    const fs::path file = FileOf<UserData>();
    fs::remove(file);

    Stall(Facility::CloudFiles);
    Restart();
    EXPECT_EQ(StageLevel(), 1);
    ReachStage(2);
    Fail(Facility::CloudFiles);
    Restart();
    EXPECT_EQ(StageLevel(), 2);
    Mend(Facility::CloudFiles);
    Push();

    Restart();
    EXPECT_EQ(StageLevel(), 12);
    EXPECT_TRUE(HasFileBeside(file, ".replaced"));
    ReachStage(13);
    Push();
    fs::remove(file);
    Restart();
    EXPECT_EQ(StageLevel(), 13) << "settled, it is uploaded again";
}

TEST_F(RecordsTest, AFailedLoadStepSparesItsRecordAndTheOthersLoad) {
    RewardHelper::GetReward(std::array{ItemData(EItem::Coin_Free, 70), ItemData(EBuff::InfinityHeart, 3600)});
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    ReachStage(12);
    // No date, so the recharge at the next start throws.
    auto& items = PlayerRecord<UserItemData>().listItems;
    items.insert(items.begin(), ItemData(EItem::Heart, 0))->remainChargeTime = std::int64_t{-5};
    Await(DataStorageManager::Instance().StartSaveAsync<UserItemData>());

    RestartAfterPowerCut();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(BuffUtils::CheckValid(EBuff::InfinityHeart));
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), 0);
    ReachStage(13);
    EXPECT_TRUE(std::ranges::any_of(PlayerRecord<UserItemData>().listItems, [&](const ItemData& item) {
        return item.itemId == EItem::Coin_Free && item.itemValue == coins;
    }));
}

TEST_F(RecordsTest, ALinkTakesTheAccountsRecordsTheExtraOneIncluded) {
    Task<std::shared_ptr<RecordStorage>> first = GameService::LoadOrCreateDataStorage<NoteRecord>();
    const auto second = Await(GameService::LoadOrCreateDataStorage<NoteRecord>());
    EXPECT_EQ(first.Result(), second) << "overlapping loads share one storage";

    // An account without copies is given this device's.
    PlayerRecord<NoteRecord>().number = 7;
    ReachStage(30);
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));
    EXPECT_EQ(StageLevel(), 30);

    Restart();
    Await(GameService::LoadOrCreateDataStorage<NoteRecord>());
    PlayerRecord<NoteRecord>().number = 1;
    ReachStage(2);
    ASSERT_TRUE(Await(SocialPlatformManager::Login()));

    Fail(Facility::CloudFiles);
    Await(UserDataReader::PlatformLinkInitialize());
    Mend(Facility::CloudFiles);
    Push();
    ASSERT_TRUE(Await(UserDataReader::PlatformLinkInitialize()));
    EXPECT_EQ(StageLevel(), 30);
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
    Push();

    signInFirst = true;
    Restart();
    EXPECT_EQ(StageLevel(), 30);
    Push();
    fs::remove_all(records);
    Restart();
    EXPECT_EQ(StageLevel(), 30) << "the account's copy is whole";
}

TEST_F(RecordsTest, TheQueueReportsAFailedSaveAndEmptiesOnQuitting) {
    Fail(Facility::Files);
    EXPECT_FALSE(Await(GameService::SaveAllData()));
    Mend(Facility::Files);

    GameService::SaveItemDataOnly().Detach();
    GameService::UserData().stageLevel = 9;
    GameService::SaveUserDataOnly().Detach();
    Restart();
    EXPECT_EQ(StageLevel(), 9);
}

TEST_F(RecordsTest, ASaveOfSomeRecordsTakesTheSavesQueuedBehindIt) {
    // An items save that waits behind a slow job runs after a reward has been paid and marked, and holds its coins; the
    // power goes at each frame from then on, and what starts again has the coins with the mark, or neither.
    for (int cutAfter = 0; cutAfter < 4; ++cutAfter) {
        SCOPED_TRACE(cutAfter);
        const std::int64_t before = ItemController::Amount(EItem::Coin_Free);
        GameService::AddSaveQueue([]() -> Task<> { co_await NextFrame(); });
        GameService::SaveItemDataOnly().Detach();
        RewardHelper::GetReward(ItemData(EItem::Coin_Free, 40));
        GameService::UserData().serialWinRewarded = true;
        GameService::SaveUserDataOnly().Detach();
        StepFrames(cutAfter);
        RestartAfterPowerCut();

        const bool marked = PlayerRecord<UserData>().serialWinRewarded;
        EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), marked ? before + 40 : before);
        GameService::UserData().serialWinRewarded = false;
        ASSERT_TRUE(Await(GameService::SaveAllData()));
    }
}

TEST_F(RecordsTest, AfterAFailedSaveItsRecordsGoWithTheNextOne) {
    const std::int64_t before = ItemController::Amount(EItem::Coin_Free);
    Fail(Facility::Files);
    RewardHelper::GetReward(ItemData(EItem::Coin_Free, 40));
    GameService::UserData().serialWinRewarded = true;
    EXPECT_FALSE(Await(GameService::SaveTogether<UserItemData, UserData>()));
    Mend(Facility::Files);

    EXPECT_TRUE(Await(GameService::SaveItemDataOnly()));
    RestartAfterPowerCut();
    EXPECT_TRUE(PlayerRecord<UserData>().serialWinRewarded);
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), before + 40);
}

TEST_F(RecordsTest, AMarkInThePreferencesIsWrittenWithTheReward) {
    RewardHelper::GetReward(ItemData(EItem::Coin_Free, 40));
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    Prefs::SetInt("given", 1);
    ASSERT_TRUE(
        Await(GameService::SaveRecords({.types = {Brel::StoredType::Of<UserItemData>()}, .preferences = true})));
    RestartAfterPowerCut();
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins);
    EXPECT_EQ(Prefs::GetInt("given"), 1);
}

TEST(TutorialHash, IsTheStoredOne) {
    EXPECT_EQ(UserTutorialData::Hash(""), 371857150);
    EXPECT_EQ(UserTutorialData::Hash("ab"), 1093630535);
    EXPECT_EQ(UserTutorialData::Hash(std::string_view("ab\0c", 4)), 1093630535);
}

}  // namespace
}  // namespace Orvane
