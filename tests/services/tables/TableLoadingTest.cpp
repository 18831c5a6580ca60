/*
 * Loads the two table sets, GameDataCenter and CustomGameDataCenter, from zip.zip by way of a copy
 * in the data folder, and checks what is left after success, repetition and failure.
 * LoadAllDataCenter does the work, and TableLoader then gives each set, or null for one that did
 * not load. The tests swap the archive or block the copy's place before they load, because a set
 * that has been loaded is not loaded again.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/FileBytes.h"
#include "engine/core/FrameLoop.h"
#include "foundation/tables/ZipArchive.h"
#include "services/tables/CustomGameDataCenter.h"
#include "services/tables/GameDataCenter.h"
#include "services/tables/TableLoading.h"
#include "support/platform/PlatformTest.h"

namespace Orvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TableLoadingTest : public PlatformTest {
protected:
    std::filesystem::path CopyPath() const { return DataFolder() / "zip.zip"; }

    // Await passes on the error that ended the loading, so the reason can be matched by a part of
    // its text. The null check makes sure that a failed load leaves no half-filled game tables to
    // be found.
    static void ExpectLoadToFail(const std::string& reason) {
        EXPECT_THAT([] { Await(LoadAllDataCenter()); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        EXPECT_EQ(TableLoader<GameDataCenter>::Table(), nullptr);
    }

    // Read while the fixture is built, before a test can hide zip.zip behind an asset of its own.
    // It therefore stays the shipped archive, for comparing and for making altered ones.
    const std::string shipped = Assets::Read("zip.zip");
};

TEST_F(TableLoadingTest, ReplacesAnOldCopyAndLoadsEachSetOnce) {
    // This text is no archive, so the load can succeed only if the copy is replaced first.
    WriteFileBytes(CopyPath(), "an older version");
    Await(LoadAllDataCenter());
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole archives.
    EXPECT_TRUE(ReadFileBytes(CopyPath()) == shipped);
    const GameDataCenter* game = TableLoader<GameDataCenter>::Table();
    ASSERT_NE(game, nullptr);
    EXPECT_GT(game->StageInfo.Count(), 0);
    EXPECT_GT(TableLoader<CustomGameDataCenter>::Table()->CardGame.Count(), 0);

    // With the copy gone, a second load that copied again would show itself by the file coming
    // back. The unchanged pointer shows that the tables were not rebuilt either, so references to
    // them stay valid.
    std::filesystem::remove(CopyPath());
    Await(LoadAllDataCenter());
    EXPECT_EQ(TableLoader<GameDataCenter>::Table(), game);
    EXPECT_FALSE(std::filesystem::exists(CopyPath()));
    EXPECT_TRUE(WasLogged("이미 로드된 테이블 타입 입니다 GameDataCenter"));
    EXPECT_TRUE(WasLogged("이미 로드된 테이블 타입 입니다 CustomGameDataCenter"));
}

TEST_F(TableLoadingTest, BothSetsAreUnpackedSideBySide) {
    FrameLoop::SetRealTime(true);
    // Runs up to its first wait within the call, so both copies are written before any frame is
    // stepped.
    Task<> loading = LoadAllDataCenter();
    // While the first set's archive is opened on a worker, the second has made its copy and started too.
    EXPECT_EQ(TimesLogged("[Table]Write complete"), 2u);
    // Sleeping gives the workers real time to unpack, and the frame after each sleep lets the
    // loading go on. 400 rounds of 5 ms allow two seconds or a little more before the test gives
    // up.
    for (int frame = 0; frame < 400 && !loading.IsDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        StepFrames();
    }
    ASSERT_TRUE(loading.IsDone());
    // Throws the error of a failed load, so the test ends with its reason instead of dereferencing
    // a null table below.
    loading.Result();
    EXPECT_GT(TableLoader<GameDataCenter>::Table()->StageInfo.Count(), 0);
    EXPECT_GT(TableLoader<CustomGameDataCenter>::Table()->CardGame.Count(), 0);
}

TEST_F(TableLoadingTest, EitherSetsFailureIsReportedAndTheOtherSetStillLoads) {
    struct Case {
        std::string missing;
        bool gameLoads;
    };
    // Common.csv belongs to the game set and Ball.csv to the custom set. Without Common only the
    // custom set loads; without Ball only the game set does.
    for (const auto& [missing, gameLoads] : {Case{"Common", false}, Case{"Ball", true}}) {
        SCOPED_TRACE(missing);
        // The first case leaves the custom set loaded. Without a restart the second case would
        // find it there, and its failure could not be seen.
        Restart();
        auto entries = Brel::ZipArchive::Read(shipped);
        std::erase_if(entries, [&](const Brel::ZipEntry& entry) { return entry.name == missing + ".csv"; });
        WriteAsset("zip.zip", Brel::ZipArchive::Write(entries));
        const std::string reason = '"' + missing + "\" is not exists.";
        EXPECT_THAT([] { Await(LoadAllDataCenter()); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        EXPECT_TRUE(WasLogged("데이터 로드 실패 ", LogLevel::Error));
        EXPECT_TRUE(WasLogged(reason, LogLevel::Error));
        EXPECT_EQ(TableLoader<GameDataCenter>::Table() != nullptr, gameLoads);
        EXPECT_EQ(TableLoader<CustomGameDataCenter>::Table() != nullptr, !gameLoads);
    }
}

TEST_F(TableLoadingTest, AShippedFileThatCannotBeReadLeavesTheEarlierCopy) {
    // No asset has this name, so there is nothing to copy from, and the file already in the data
    // folder must keep its content.
    WriteFileBytes(DataFolder() / "unshipped.zip", "good");
    EXPECT_FALSE(TableFiles::CopyTableStreamingToDataPathForAndroid("/unshipped.zip").isCopied);
    EXPECT_EQ(ReadFileBytes(DataFolder() / "unshipped.zip"), "good");
}

TEST_F(TableLoadingTest, AFolderInTheCopysPlaceIsSetAside) {
    std::filesystem::create_directories(CopyPath() / "in the way");
    EXPECT_TRUE(TableFiles::CopyTableStreamingToDataPathForAndroid("/zip.zip").isCopied);
    EXPECT_TRUE(ReadFileBytes(CopyPath()) == shipped);
    // += lengthens the file name itself, giving zip.zip.damaged beside the copy, where / would
    // have looked inside it. The inner folder shows that the content was moved, not deleted.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(CopyPath()) += ".damaged/in the way"));
}

TEST_F(TableLoadingTest, ReadsTheEarlierCopyWhenANewOneCannotBeWritten) {
    // A folder in the way that cannot be set aside either, since its damaged name is taken.
    std::filesystem::create_directories(CopyPath() / "in the way");
    std::filesystem::create_directories(std::filesystem::path(CopyPath()) += ".damaged/taken");
    WriteFileBytes(TempFolder() / "earlier" / "zip.zip", shipped);
    const auto agent = Brel::SecurityAgentFactory::Create(Brel::KeySettings::Get().tables);
    // The first argument is the folder that holds the earlier copy. The load succeeds from there,
    // while the failed write leaves only a line in the log.
    EXPECT_TRUE(Await(TableLoading<GameDataCenter>::LoadDataZip(TempFolder() / "earlier", {}, agent)));
    EXPECT_TRUE(WasLogged("== EXCEPTION =="));
}

TEST_F(TableLoadingTest, TheArchiveIsDecipheredWithAPairOfThirtyTwoAndSixteenDigits) {
    const Brel::SecureKey& keys = Brel::KeySettings::Get().tables;
    const auto digits = [](const std::string& key, std::size_t length) {
        return key.size() == length && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
    };
    // Told apart without printing them: keys are never shown.
    EXPECT_TRUE(digits(keys.PublicKey, 32));
    EXPECT_TRUE(digits(keys.SecretKey, 16));
}

TEST_F(TableLoadingTest, FailsWithTheReasonInsteadOfWaitingForEver) {
    // Both cases can share one engine: the first failure leaves the game set unloaded, so the
    // second call tries it again with the new archive.
    WriteAsset("zip.zip", "damaged");
    ExpectLoadToFail("Not a zip archive");

    auto entries = Brel::ZipArchive::Read(shipped);
    std::erase_if(entries, [](const Brel::ZipEntry& entry) { return entry.name == "Common.csv"; });
    WriteAsset("zip.zip", Brel::ZipArchive::Write(entries));
    ExpectLoadToFail("\"Common\" is not exists.");
}

}  // namespace
}  // namespace Orvane
