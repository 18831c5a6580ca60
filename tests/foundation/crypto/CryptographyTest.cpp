/*
 * Pins the save cipher's derivations and text form, so that stored saves stay readable, and checks
 * key lengths, damaged input and the error for a broken key file. A cipher text is Base64, then
 * the salt as 64 hex digits, then that length in decimal; decryption starts from the end to find
 * the salt.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "foundation/crypto/Cryptography.h"
#include "foundation/crypto/KeySettings.h"
#include "foundation/crypto/SubtractiveRandom.h"
#include "support/engine/EngineTest.h"

namespace Orvane::Brel {
namespace {

using namespace testing;
using CryptographyTest = EngineTest;

// These outputs feed keys and salts, so a single changed digit would make stored texts unreadable.
// The name with "별" also fixes how bytes beyond ASCII are handled.
TEST_F(CryptographyTest, DerivationsNeverChange) {
    EXPECT_EQ(SubtractiveRandom::SaltText(0), "1559595546175519284416493161661198642031");
    EXPECT_EQ(Cryptography::GetSalt("별x"), "4890327761355605153154126199572938668");
    EXPECT_EQ(Cryptography::GetSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string,
// which the caller has to check for.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// Texts that earlier builds wrote: the fuzzer's seeds of real save files (their first byte picks the record) and two
// short ones. Whatever changes in the cipher, the key settings or the text forms, these must still read back, or every
// player loses their saves.
TEST_F(CryptographyTest, ReadsWhatEarlierBuildsWrote) {
    const std::filesystem::path seeds = std::filesystem::path(ORVANE_SOURCE_DIR) / "tests/fuzz/corpus/save-file";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        if (entry.path().extension() != ".cipher") continue;
        ++files;
        const std::string cipher = ReadFile(entry.path()),
                          plain = ReadFile(std::filesystem::path(entry.path()).replace_extension(".json"));
        ASSERT_FALSE(cipher.empty() || plain.empty()) << entry.path();
        // Both files carry the byte that picks the record, so it is cut from both sides.
        EXPECT_EQ(Cryptography().GetDecrypt(cipher.substr(1)), plain.substr(1)) << entry.path();
    }
    // Without a minimum, a folder emptied of seeds would pass with nothing compared.
    EXPECT_GE(files, 9);

    EXPECT_EQ(Cryptography().GetDecrypt(
                  "JGYbJUmwHHDY652H6/ro3g==497f3e4a43f77b4864aa436d977d70926f5ce6e617d48528d12a4e318cea96d364"),
              R"({"Value":7})");
    EXPECT_EQ(
        Cryptography(std::string(32, 'k'), "secret")
            .GetDecrypt("tjrxW9EcJSVOrNtScTA1hQ==c76c7761e0857c6073197eb859fbeddc7fbe12e2f49f3a8dcafec2baf55e894b64"),
        "별 ball");
}

TEST_F(CryptographyTest, EveryAcceptedKeyLengthDecryptsWhatItEncrypts) {
    // The accepted lengths are no plain range: 100 is refused below, while 96 and 112 pass.
    for (const int length : {1, 4, 5, 32, 49, 50, 96, 112, 512}) {
        Cryptography cipher(std::string(length, 'k'), "secret");
        const std::string text = cipher.GetEncrypt("별 ball");
        EXPECT_EQ(cipher.GetDecrypt(text), "별 ball") << length;
        // A copy, which saves use to encipher files side by side, has the same keys.
        EXPECT_EQ(Cryptography(cipher).GetDecrypt(text), "별 ball") << length;
        EXPECT_EQ(cipher.GetDecrypt(Cryptography(cipher).GetEncrypt("별")), "별") << length;
    }
    EXPECT_THAT([] { Cryptography(std::string(100, 'k'), "s"); }, ThrowsMessage<std::invalid_argument>("pub"));
    // A secret of blanks counts as empty.
    EXPECT_THAT([] { Cryptography("k", " "); }, ThrowsMessage<std::invalid_argument>("pub or secret is Empty"));
}

TEST_F(CryptographyTest, SaltsAfreshAndSurvivesDamagedTexts) {
    Cryptography cipher;
    const std::string text = cipher.GetEncrypt("");
    // Even an empty text is padded to one full block of 16 bytes, which makes 24 Base64
    // characters.
    EXPECT_THAT(text, MatchesRegex("[A-Za-z0-9+/]{22}==[0-9a-f]{64}64"));
    EXPECT_NE(text, cipher.GetEncrypt(""));
    // In turn: no length, too short, not a number, negative, longer than the text, a block cut
    // short, and a character outside Base64. Each has to end in a runtime_error, not in a read
    // past the text.
    for (const std::string& damaged : std::vector<std::string>{"", "6", "xx", "-1", "ab99", text.substr(4), "*" + text})
        EXPECT_THROW(cipher.GetDecrypt(damaged), std::runtime_error) << damaged;
    EXPECT_EQ(cipher.GetDecrypt(text), "");
}

TEST_F(CryptographyTest, ABrokenKeyFileIsNamedButNotQuoted) {
    // The JSON breaks off inside the key, where a parser's message could easily quote the text
    // around the error.
    WriteAsset("settings/keys.json", R"({"save": {"public": "hunter2)");
    EXPECT_THAT(KeySettings::Get, ThrowsMessage<AssetError>(AllOf(HasSubstr("keys.json"), Not(HasSubstr("hunter2")))));
}

}  // namespace
}  // namespace Orvane::Brel
