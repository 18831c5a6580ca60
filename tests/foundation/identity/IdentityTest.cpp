/*
 * Checks the device identifier and the social login against a platform whose services can be made
 * to fail and work again.
 */
#include "foundation/identity/BrelUUID.h"
#include "foundation/identity/SocialPlatformManager.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Brel {
namespace {

using Platform::Facility;
using IdentityTest = PlatformTest;

TEST_F(IdentityTest, TheDeviceIsAskedUntilItGivesAnId) {
    Fail(Facility::DeviceId);
    // A failed request gives an empty id that is not kept, whereas the first real one is kept and
    // outlasts later failures.
    EXPECT_EQ(BrelUUID::GetUniqueId(), "");
    Mend(Facility::DeviceId);
    const std::string id = BrelUUID::GetUniqueId();
    EXPECT_NE(id, "");
    Fail(Facility::DeviceId);
    EXPECT_EQ(BrelUUID::GetUniqueId(), id);
}

TEST_F(IdentityTest, AFailedLoginSignsOut) {
    EXPECT_TRUE(Await(SocialPlatformManager::Login()));
    EXPECT_NE(SocialPlatformManager::Id(), "");
    Fail(Facility::SignIn);
    // The earlier login must not linger: its id goes as well.
    EXPECT_FALSE(Await(SocialPlatformManager::Login()));
    EXPECT_FALSE(SocialPlatformManager::IsConnected());
    EXPECT_EQ(SocialPlatformManager::Id(), "");
}

}  // namespace
}  // namespace Orvane::Brel
