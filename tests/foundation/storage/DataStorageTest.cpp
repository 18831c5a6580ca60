/*
 * Exercises the storage that keeps one record in memory, in an encrypted file and in a cloud copy.
 * A save wraps the record in JSON with its type names, encrypts it and writes it to player/file;
 * the cloud copy, account/file, is uploaded from that file. Failures of file access are thrown,
 * while cloud transfers report a code. The fixture sets Stage to 7, so a different number shows
 * which step changed the record.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "foundation/crypto/Cryptography.h"
#include "foundation/storage/DataStorageProvider.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Brel {
namespace {

using namespace testing;
using enum BrelCloudErrorCode;
using Platform::Facility;

struct Progress : IDataSource {
    static constexpr std::string_view StoredTypeName = "Test.Progress, Orvane";

    // The -1 tells a record that was loaded without a Stage from one that was never replaced.
    SecureInt Stage = -1;
    ORVANE_DESCRIBE(Progress, Stage)
};

// The exact plain text of a save with Stage 7. Tests compare it byte for byte and swap parts of it
// to make faulty files, so its layout matters.
constexpr std::string_view StageSevenText =
    R"({"$type":"Brel.Scripting.LocalSave.Wrapper, Brel.Scripting.Save","Data":{"$type":"Test.Progress, Orvane",)"
    R"("Stage":{"$type":"Brel.Scripting.Encryption.Variables.SecureInt, Brel.Scripting.Encryption","Value":7}},)"
    R"("DataType":"Test.Progress, Orvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"})";

class DataStorageTest : public PlatformTest {
protected:
    // A new storage already holds a record, so it can be written through without a check for null.
    DataStorageTest() { storage->Value()->Stage = 7; }

    static Platform::IFiles& Files() { return Service<Platform::IFiles>::Get(); }
    static Platform::ICloudFiles& Cloud() { return Service<Platform::ICloudFiles>::Get(); }
    int Stage() const { return storage->Value()->Stage; }

    // Must stay declared before the storage, whose initializer uses it.
    std::shared_ptr<Cryptography> cipher = std::make_shared<Cryptography>();
    std::shared_ptr<DataStorage<Progress>> storage =
        DataStorageProvider::CreateExplicitStorage<Progress>("file", "player", BrelCloudConfig{"", "account"}, cipher);
};

TEST_F(DataStorageTest, ASaveFileOpensWithTheOpensslCommand) {
    Await(storage->SaveFromFileAsync());
    // The default secret is salted twice and cut to 16 characters. The script uses the result both
    // as the password of the key derivation and, in hex, as the initialization vector.
    const std::string password =
        Cryptography::GetSalt(Cryptography::GetSalt(Cryptography::DefaultSecretKey())).substr(0, 16);
    // The last 66 bytes are the 64 hex digits of the salt and the number 64 itself; what comes
    // before them is the Base64 cipher text. The key is 16 bytes of PBKDF2 with SHA-256 and 1024
    // rounds.
    const std::string script = Format(R"(cd '{0}' && salt=$(tail -c 66 player/file | head -c 64) &&
        key=$(openssl kdf -keylen 16 -kdfopt digest:SHA256 -kdfopt pass:{1} -kdfopt hexsalt:$salt \
              -kdfopt iter:1024 PBKDF2 | tr -d :) &&
        head -c -66 player/file | openssl enc -d -aes-128-cbc -a -A -K $key -iv {2} -out plain)",
                                      DataFolder().string(), password, Strings::ToHex(password));
    ASSERT_EQ(std::system(script.c_str()), 0);
    EXPECT_EQ(Files().Read(DataFolder() / "plain", 1 << 20), StageSevenText);
}

TEST_F(DataStorageTest, ARecordComesBackThroughItsBaseAndNothingComesBackAsNothing) {
    Await(storage->SaveFromFileAsync());
    // Here the record type is known only at run time, through StoredType, so the value comes back
    // as its base and has to be cast.
    const auto other =
        DataStorageProvider::CreateStorage("file", nullptr, StoredType::Of<Progress>(), "player", {}, cipher);
    Await(other->LoadFromFileAsync());
    EXPECT_EQ(std::dynamic_pointer_cast<Progress>(other->Value())->Stage.Value(), 7);

    struct Stranger : IDataSource {};
    EXPECT_THROW(other->SetValue(std::make_shared<Stranger>()), std::bad_cast);
    // A null record is saved as such, so the load below replaces the 7 with nothing instead of
    // failing.
    other->SetValue(nullptr);
    Await(other->SaveFromFileAsync());
    Await(storage->LoadFromFileAsync());
    EXPECT_FALSE(storage->Value());
}

TEST_F(DataStorageTest, AFailedLoadLeavesTheValue) {
    storage->Value()->Stage = 3;
    EXPECT_THROW(Await(storage->LoadFromFileAsync()), DirectoryNotFoundError);
    // Creates the folder without the record, so that the next load fails on the file and no longer
    // on the folder.
    Files().Write(DataFolder() / "player/other", "");
    EXPECT_THROW(Await(storage->LoadFromFileAsync()), FileNotFoundError);

    const auto altered = [&](std::string_view from, std::string_view to) {
        return cipher->GetEncrypt(Strings::Replace(StageSevenText, from, to));
    };
    // In turn: empty, not encrypted, a list or a null in place of the wrapper, a Stage of the
    // wrong kind, an unknown type name and foreign keys. A load has to check everything before it
    // touches the value in memory.
    for (const std::string& text : {std::string(), std::string(StageSevenText), cipher->GetEncrypt("[]"),
                                    cipher->GetEncrypt("null"), altered(":7", ":[]"), altered("Progress", "Alien"),
                                    Cryptography(std::string(32, 'k'), "foreign").GetEncrypt(StageSevenText)}) {
        Files().Write(storage->FullName(), text);
        EXPECT_THROW(Await(storage->LoadFromFileAsync()), std::runtime_error);
        EXPECT_EQ(Stage(), 3);
    }
}

TEST_F(DataStorageTest, AFileReadsIntoTheValueTypeWhateverItsDataSays) {
    // Without a cipher the file is read as plain JSON, so the texts below can be written as they
    // are.
    storage->Crypto.reset();
    const auto file = [](std::string_view data) {
        return Format(R"({{"$type":"Brel.Scripting.LocalSave.Wrapper, Brel.Scripting.Save",{0}"DataType":)"
                      R"("Test.Progress, Orvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"}})",
                      data);
    };
    const std::string seven = R"({"$type":"Brel.Scripting.Encryption.Variables.SecureInt, )"
                              R"(Brel.Scripting.Encryption","Value":7})";
    // The type named inside Data is ignored, and so are unknown fields. A Stage left out gives -1,
    // not the 3 from before, because a load fills a new record. Null or absent Data clears the
    // value.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {file(R"("Data":{"$type":"Elsewhere.Other, Orvane","Stage":)" + seven + "},"), 7},
        {file(R"("Data":{"$type":"Test.Progress, Orvane","Stage":)" + seven + R"(,"Gone":[1,2]},)"), 7},
        {file(R"("Data":{"$type":"Test.Progress, Orvane"},)"), -1},
        {file(R"("Data":null,)"), std::nullopt},
        {file(""), std::nullopt},
    };
    for (const auto& [text, stage] : cases) {
        storage->Value()->Stage = 3;
        Files().Write(storage->FullName(), text);
        Await(storage->LoadFromFileAsync());
        EXPECT_EQ(storage->Value() ? std::optional(Stage()) : std::nullopt, stage) << text;
        // The next round writes through the value, so a cleared one has to be replaced first.
        if (!storage->Value()) storage->SetValue(std::make_shared<Progress>());
    }

    storage->Crypto = cipher;
    Await(Cloud().Upload("account/file", ""));
    // An empty cloud copy counts as no record and succeeds, whereas an empty file makes a load
    // throw.
    const auto [value, code] = Await(storage->LoadFromCloudAsync(true));
    EXPECT_EQ(code, Success);
    EXPECT_FALSE(storage->Value()) << "an empty copy clears the value";
}

TEST_F(DataStorageTest, SavesTakeEffectInCallOrderAndAFailedOneKeepsTheFile) {
    // Not awaited, so it may still be under way when the value changes and the second save is
    // called. Whatever order they finish in, the file has to end up with 8.
    auto earlier = storage->SaveFromFileAsync();
    storage->Value()->Stage = 8;
    Await(storage->SaveFromFileAsync());
    Await(std::move(earlier));

    Fail(Facility::Files);
    storage->Value()->Stage = 9;
    EXPECT_THROW(Await(storage->SaveFromFileAsync()), Platform::FileError);
    // Loading works without a Mend, and it brings back 8: the failed save of 9 did not touch the
    // file.
    Await(storage->LoadFromFileAsync());
    EXPECT_EQ(Stage(), 8);
}

TEST_F(DataStorageTest, TheCloudCopyIsTheFilesBytes) {
    EXPECT_EQ(Await(storage->LoadFromCloudAsync(true)).code, ObjectNotFound);
    Await(storage->SaveFromFileAsync());
    EXPECT_EQ(Await(storage->SaveFromCloudAsync()), Success);
    // Each encryption salts afresh, so equal bytes show that the file itself was uploaded and not
    // a second encryption of the record.
    EXPECT_EQ(Await(Cloud().Download("account/file")), Files().Read(storage->FullName(), 1 << 20));

    storage->Value()->Stage = 1;
    // With false the copy is just returned; with true it also replaces the value in memory.
    EXPECT_EQ(Await(storage->LoadFromCloudAsync(false)).value->Stage.Value(), 7);
    EXPECT_EQ(Stage(), 1);
    Await(storage->LoadFromCloudAsync(true));
    EXPECT_EQ(Stage(), 7);

    auto orphaned = storage->LoadFromCloudAsync(true);
    // The load has to finish although its storage is gone, so it cannot depend on the caller's
    // pointer.
    storage.reset();
    EXPECT_EQ(Await(std::move(orphaned)).code, Success);
}

// A record that has never been written beside the others has nothing to push yet, which is no failure; a folder of
// records that is gone is one.
TEST_F(DataStorageTest, ARecordNeverWrittenUploadsNothingAndSucceedsQuietly) {
    const auto unwritten =
        DataStorageProvider::CreateExplicitStorage<Progress>("other", "player", BrelCloudConfig{"", "account"}, cipher);
    EXPECT_EQ(Await(unwritten->SaveFromCloudAsync()), Unknown) << "no folder of records at all";
    // Saving the neighbouring record creates the shared folder, which turns the same call from a
    // failure into a quiet success.
    Await(storage->SaveFromFileAsync());
    EXPECT_EQ(Await(unwritten->SaveFromCloudAsync()), Success);
    EXPECT_EQ(Await(unwritten->LoadFromCloudAsync(false)).code, ObjectNotFound) << "nothing was uploaded";
    EXPECT_EQ(TimesLogged("other was not transferred"), 1u) << "only the missing folder is worth a line";
}

TEST_F(DataStorageTest, AnUnreadableCloudCopyIsAFailure) {
    EXPECT_FALSE(Await(storage->ReadCloudCopyAsync(true)).damaged) << "a missing copy is no damaged one";
    // Bytes that do not decrypt, a text that decrypts to broken JSON, and one byte more than a
    // record may have.
    for (const std::string& bytes :
         {std::string("garbage"), cipher->GetEncrypt("{"), std::string(MaxRecordBytes + 1, 'a')}) {
        Await(Cloud().Upload("account/file", bytes));
        // The code is the same Unknown that a failed transfer gives; only the damaged flag of
        // ReadCloudCopyAsync tells the two apart. A caller that overwrites bad copies needs that
        // flag.
        const auto [value, code] = Await(storage->LoadFromCloudAsync(true));
        EXPECT_EQ(code, Unknown);
        EXPECT_FALSE(value);
        EXPECT_EQ(Stage(), 7);
        EXPECT_TRUE(Await(storage->ReadCloudCopyAsync(true)).damaged);
    }
    // A transfer that fails may have missed a good copy.
    Fail(Facility::CloudFiles);
    const auto failed = Await(storage->ReadCloudCopyAsync(true));
    EXPECT_EQ(failed.code, Unknown);
    EXPECT_FALSE(failed.damaged);
    Mend(Facility::CloudFiles);
    storage->Crypto.reset();
    // Files may go without a cipher, the cloud may not: this is thrown as a misuse and not
    // returned as a code.
    EXPECT_THAT([&] { Await(storage->LoadFromCloudAsync(true)); }, ThrowsMessage<std::logic_error>("Crypto"));
}

TEST_F(DataStorageTest, TransfersAreRefusedOrFailWithACode) {
    BrelCloudSystem cloud({"name", " "});
    EXPECT_EQ(Await(cloud.SaveAsync("")), EmptyData);
    // Left pending on purpose, so that the load finds the system busy and is turned away instead
    // of queued.
    auto upload = cloud.SaveAsync("abc");
    EXPECT_EQ(Await(cloud.LoadAsync()).code, TaskIsBusy);
    EXPECT_TRUE(cloud.IsBusy());
    EXPECT_EQ(Await(std::move(upload)), Success);

    Fail(Facility::CloudFiles);
    // Known platform numbers map to a code of their own, and the rest, up to the largest int,
    // become Unknown.
    for (const auto& [number, code] : {std::pair{-13021, NotAuthorized}, {-5, Unknown}, {2147483647, Unknown}}) {
        Switches().cloudErrorCode = number;
        EXPECT_EQ(Await(cloud.SaveAsync("x")), code);
    }
    Await(cloud.UpdateMetadata());
    const auto& metadata = cloud.Metadata();
    if (!metadata) FAIL() << "no metadata";
    // The length of "abc": neither the refused empty save nor the failed ones with "x" show up
    // here.
    EXPECT_EQ(metadata->size, 3);
}

}  // namespace
}  // namespace Orvane::Brel
