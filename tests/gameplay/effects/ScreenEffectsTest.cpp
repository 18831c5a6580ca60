/*
 * Renders a small parsed scene to check a layer that draws the captured screen, and resizes the
 * screen to check which particle systems take their size factor from it again.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

using ScreenEffectsTest = EngineTest;

TEST_F(ScreenEffectsTest, AChosenLayerShowsTheScreenBehindItWhileTheFeatureIsOn) {
    Screen::SetSize({100, 100});
    Node& scene = Template::Parse(R"(<Camera orthographicSize="50" background="#ffff00">
        <ScreenCopyFeature name="feature" LayerMask="Effect"/>
        <Image size="20 20" screenTexture="_ScreenCopy" color="#00ffff" sortingLayer="Effect"/></Camera>)")
                      .Instantiate();
    // The yellow background is tinted with cyan: (255, 255, 0) times (0, 255, 255) leaves only
    // green.
    EXPECT_EQ(Screenshot::Take().At(50, 50), (Pixel{0, 255, 0, 255}));
    scene.Find("feature")->SetActive(false);
    EXPECT_EQ(Screenshot::Take().At(50, 50), (Pixel{255, 255, 0, 255}));
}

TEST_F(ScreenEffectsTest, OnlyTheLiveFitFollowsAResizedScreen) {
    Screen::SetSize({100, 200});
    Node& scene = Template::Parse(R"(<Node>
        <ParticleSystem><with.ParticleScreenFit sizeFactorX="2" sizeFactorY="0.5"/></ParticleSystem>
        <ParticleSystem><with.ParticleScreenFitLive/></ParticleSystem></Node>)")
                      .Instantiate();
    StepFrames();
    Screen::SetSize({300, 400});
    StepFrames();
    // Still worked out from the first size, 100 * 2 and 200 * 0.5, while the live one below has
    // followed to 300 by 400.
    EXPECT_EQ(scene.Child(0).Get<ParticleSystem>().sizeFactor, (Vec2{200, 100}));
    EXPECT_EQ(scene.Child(1).Get<ParticleSystem>().sizeFactor, (Vec2{300, 400}));
}

}  // namespace
}  // namespace Orvane
