#include "engine/core/FrameLoop.h"
#include "gameplay/shell/AdvertisementManager.h"
#include "gameplay/shell/Managers.h"
#include "monetisation/ads/AdController.h"
#include "monetisation/ads/MaxMediation.h"
#include "monetisation/shop/ShopController.h"
#include "platform/Preferences.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

class AdvertisementManagerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        AdController::InitializeOnLoad();
        Brel::MaxMediation::InjectDependency();
        Managers::Ad().Init();
        StepSeconds(1);
    }
    static void Resume() {
        FrameLoop::SetPaused(true);
        FrameLoop::SetPaused(false);
        StepSeconds(1);
    }
};

TEST_F(AdvertisementManagerTest, InterstitialsSpareNewPlayersAndThenComeOnceACycle) {
    const int cycle = CommonStaticValue::GetValueInterstitialCycle();
    for (int i = 0; i < cycle; ++i) EXPECT_FALSE(Await(Managers::Ad().ShowInterstitial("placement")));
    GameService::UserData().stageLevel = CommonStaticValue::GetLevelUnlockAdvertisement();
    for (int i = 1; i <= cycle; ++i) EXPECT_EQ(Await(Managers::Ad().ShowInterstitial("placement")), i == cycle);
    EXPECT_EQ(Recorded().shownAds.size(), 1u);
}

TEST_F(AdvertisementManagerTest, TheReturnFromTheStoreShowsNothing) {
    GameService::UserData().stageLevel = CommonStaticValue::GetLevelUnlockAdvertisementAppOpen();
    Prefs::SetInt("AppOpenCount", CommonStaticValue::GetValueAppOpenCycle());
    Prefs::SetInt(ShopController::PurchasingKey, 1);
    Resume();
    EXPECT_TRUE(Recorded().shownAds.empty());
    Resume();
    Resume();
    EXPECT_EQ(Recorded().shownAds.size(), 1u);
}

}  // namespace
}  // namespace Orvane
