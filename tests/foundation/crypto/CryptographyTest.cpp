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

TEST_F(CryptographyTest, DerivationsNeverChange) {
    EXPECT_EQ(SubtractiveRandom::SaltText(0), "1559595546175519284416493161661198642031");
    EXPECT_EQ(Cryptography::GetSalt("별x"), "4890327761355605153154126199572938668");
    EXPECT_EQ(Cryptography::GetSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(CryptographyTest, EveryAcceptedKeyLengthDecryptsWhatItEncrypts) {
    for (const int length : {1, 4, 5, 32, 49, 50, 96, 112, 512}) {
        Cryptography cipher(std::string(length, 'k'), "secret");
        const std::string text = cipher.GetEncrypt("별 ball");
        EXPECT_EQ(cipher.GetDecrypt(text), "별 ball") << length;
    }
    EXPECT_THAT([] { Cryptography(std::string(100, 'k'), "s"); }, ThrowsMessage<std::invalid_argument>("pub"));
    EXPECT_THAT([] { Cryptography("k", " "); }, ThrowsMessage<std::invalid_argument>("pub or secret is Empty"));
}

TEST_F(CryptographyTest, SaltsAfreshAndSurvivesDamagedTexts) {
    Cryptography cipher;
    const std::string text = cipher.GetEncrypt("");
    EXPECT_THAT(text, MatchesRegex("[A-Za-z0-9+/]{22}==[0-9a-f]{64}64"));
    EXPECT_NE(text, cipher.GetEncrypt(""));
    for (const std::string& damaged : std::vector<std::string>{"", "6", "xx", "-1", "ab99", text.substr(4), "*" + text})
        EXPECT_THROW(cipher.GetDecrypt(damaged), std::runtime_error) << damaged;
    EXPECT_EQ(cipher.GetDecrypt(text), "");
}

TEST_F(CryptographyTest, ABrokenKeyFileIsNamedButNotQuoted) {
    WriteAsset("settings/keys.json", R"({"save": {"public": "hunter2)");
    EXPECT_THAT(KeySettings::Get, ThrowsMessage<AssetError>(AllOf(HasSubstr("keys.json"), Not(HasSubstr("hunter2")))));
}

}  // namespace
}  // namespace Orvane::Brel
