/*
 * Checks the pair-keyed cipher behind the preferences and the preferences built on it. A name is
 * stored as a salted hash and a value as its encrypted text, both without randomness, so the tests
 * can work out the exact entry and compare it.
 */
#include <gmock/gmock.h>

#include "foundation/crypto/Crypto.h"
#include "foundation/crypto/SecurePrefs.h"
#include "foundation/crypto/SubtractiveRandom.h"
#include "platform/Preferences.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Brel {
namespace {

// The defaults are the lengths the factory accepts, 32 and 16; another digit gives a different
// public half.
SecurityAgent Agent(int publicLength = 32, int secretLength = 16, char digit = '1') {
    return SecurityAgentFactory::Create({std::string(publicLength, digit), std::string(secretLength, '2')});
}

// Gives the text of a SecurePrefsException, or an empty string if nothing was thrown. Other
// exceptions pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const SecurePrefsException& error) {
        return error.ToString();
    }
    return {};
}

TEST(SecurityAgent, ReadsBackOnlyWhatItsOwnPairWrote) {
    for (const char* text : {"", "코인, coins"}) EXPECT_EQ(Agent().Decrypt(Agent().Encrypt(text)), text);
    EXPECT_ANY_THROW(Agent().Decrypt("Id,StringId"));
    // Nothing random enters this cipher, so a foreign key fails in the same way on every run.
    EXPECT_THROW(Agent(32, 16, '3').Decrypt(Agent().Encrypt("text")), CryptoError);
    EXPECT_THROW(Agent(31, 16), std::invalid_argument);
    EXPECT_THROW(Agent(32, 17), std::invalid_argument);
}

// The table archive and the preferences hold texts that earlier builds wrote; the cipher of a pair must never change.
TEST(SecurityAgent, ReadsWhatEarlierBuildsWrote) {
    // 19 bytes of UTF-8 padded to 32, hence 44 Base64 characters.
    EXPECT_EQ(Agent().Encrypt("Id,StringId\n-\n1,별"), "m00cF3vATfAKHpY+z0Be7NtieFwhwnRG6tTPzDn88mI=");
    EXPECT_EQ(Agent().Decrypt("m00cF3vATfAKHpY+z0Be7NtieFwhwnRG6tTPzDn88mI="), "Id,StringId\n-\n1,별");
}

using SecurePrefsTest = PlatformTest;

TEST_F(SecurePrefsTest, DisguisesNamesAndValues) {
    const SecurityAgent agent = SecurityAgentFactory::Create(SecurePrefsUtil::DefaultKey());
    SecurePrefs::SetSecurityAgent(agent);
    SecurePrefs::SetInt("é", -7);
    SecurePrefs::SetFloat("volume", 0.1f);

    // The salt's seed is the XOR of the name's UTF-8 bytes: "é" is C3 A9, which gives 0x6A, or
    // 106. Changing this would orphan every stored entry.
    const std::string storedName = Crypto::Sha256Hex("é" + SubtractiveRandom::SaltText(0xC3 ^ 0xA9));
    // An integer is stored as its decimal text.
    EXPECT_EQ(Prefs::GetString(storedName), agent.Encrypt("-7"));
    EXPECT_EQ(SecurePrefs::GetInt("é"), -7);
    EXPECT_EQ(SecurePrefs::GetFloat("volume"), 0.1f);

    SecurePrefs::DeleteKey("é");
    EXPECT_FALSE(SecurePrefs::HasKey("é"));
    EXPECT_EQ(SecurePrefs::GetInt("é", 3), 3);
}

TEST_F(SecurePrefsTest, NamesTheOperationThatFailed) {
    // Has to run before an agent is set, and relies on none being left over from another test.
    EXPECT_EQ(ErrorOf([] { SecurePrefs::SetInt("name", 1); }),
              "SetInt Got Error. ErrorCode : InvalidSecurityAgentInstance, ErrorMessage : "
              "Please Setting SecurityAgent Instance First.");
    SecurePrefs::SetSecurityAgent(Agent());
    SecurePrefs::SetString("name", "Pip");
    // "Pip" decrypts well but is no integer. The message gives the plain name, not the stored
    // hash.
    EXPECT_EQ(ErrorOf([] { SecurePrefs::GetInt("name"); }),
              "GetInt Got Error. ErrorCode : InvalidValueType, ErrorMessage : "
              "Stored value type of key(name) is not valid");
}

}  // namespace
}  // namespace Orvane::Brel
