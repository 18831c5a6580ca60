/*
 * Plays the splash on a bare engine and checks its fade, its single running instance, its clean-up
 * and its finish callback.
 */
#include "analytics/splash/BrelSplash.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "support/engine/EngineTest.h"

namespace Orvane::Brel {
namespace {

using BrelSplashTest = EngineTest;

TEST_F(BrelSplashTest, FollowsItsCurveRefusesASecondAndLeavesNothingBehind) {
    // The curve rises from 0 to 1 over two seconds, so after one second the alpha is about 0.5.
    Task<> splash =
        BrelSplash::PlayAsync({.prefab = Template::Parse(R"(<Image name="logo"/>)"), .curve = Curve::Parse("0:0 2:1")});
    StepSeconds(1);
    EXPECT_NEAR(Scenes::Find("logo")->Get<Image>().color.a, 0.5f, 0.02f);
    // Refused while the first splash runs; the last line shows that another may play once it has
    // ended.
    EXPECT_THROW(Await(BrelSplash::PlayAsync()), std::logic_error);
    Await(std::move(splash), 1.2f);
    EXPECT_FALSE(Scenes::FindComponent<Image>());
    Await(BrelSplash::PlayAsync());
}

TEST_F(BrelSplashTest, FinishesOnceWithoutAnImageOrWhenDestroyedEarly) {
    int finished = 0;
    BrelSplash::Play({.prefab = Template::Parse("<Node/>")}, [&] { ++finished; });
    StepFrames(5);
    EXPECT_EQ(finished, 1);

    // Destroying the picture or the runner midway must still call back once, neither never nor
    // twice.
    for (const char* victim : {"Logo", "Splash Runner"}) {
        finished = 0;
        BrelSplash::Play({}, [&] { ++finished; });
        StepFrames(10);
        Scenes::Find(victim)->Destroy();
        StepSeconds(3);
        EXPECT_EQ(finished, 1) << victim;
        EXPECT_FALSE(Scenes::FindComponent<Image>()) << victim;
    }
}

}  // namespace
}  // namespace Orvane::Brel
