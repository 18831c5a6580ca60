/*
 * Plays the ad panels, the banner, the store sheet and the review prompt by tapping and pressing
 * back while the game's input is blocked and its time stopped. Every ad signal, whatever its
 * format, adds its name to one list; TakeEvents returns that list and empties it, so each check
 * covers only what came since the last. Show loads the ad and uses up "loaded", leaving later
 * expectations to begin at "displayed".
 */
#include <gmock/gmock.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointer.h"
#include "platform/AdNetwork.h"
#include "platform/Review.h"
#include "platform/desktop/Panels.h"
#include "support/engine/Finger.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Platform {
namespace {
using testing::ElementsAre;

/// The player answers the panels, over a game that has blocked its input and stopped its time.
class PanelsTest : public PlatformTest {
protected:
    void SetUp() override {
        Switches().panelAnswer = PanelAnswer::Player;
        // The block and the stop are held for the whole test, so the panels must take taps and run
        // their timers in spite of both.
        _block.emplace();
        _stop.emplace();
        Object& owner = _owner.emplace();
        // The flag stays set once a back press reaches the game, so false means that the panels
        // took every press so far.
        FrameLoop::On(Phase::Update).Connect(&owner, [this] { gameSawBack |= Input::BackPressed(); });
        for (const AdFormat format :
             {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
            AdEvents& ad = Ads().Events(format);
            Hear(owner, ad.loaded, "loaded");
            Hear(owner, ad.loadFailed, "loadFailed");
            Hear(owner, ad.displayed, "displayed");
            Hear(owner, ad.displayFailed, "displayFailed");
            Hear(owner, ad.revenuePaid, "paid");
            Hear(owner, ad.clicked, "clicked");
            Hear(owner, ad.rewarded, "rewarded");
            Hear(owner, ad.hidden, "hidden");
        }
        Ads().Initialize("key");
        StepSeconds(0.1f);
    }
    void TearDown() override {
        _block.reset();
        _stop.reset();
        PlatformTest::TearDown();
    }

    static IAdNetwork& Ads() { return Service<IAdNetwork>::Get(); }
    void Show(AdFormat format) {
        Ads().Load(format, "unit");
        StepSeconds(0.1f);
        // A fatal assertion ends only this helper; the test that called it goes on.
        ASSERT_THAT(TakeEvents(), ElementsAre("loaded"));
        Ads().Show(format, "unit");
        StepSeconds(0.5f);
    }
    static void Tap(std::string_view name) {
        const Node* node = Scenes::Find(name);
        ASSERT_NE(node, nullptr) << name;
        Finger::Tap(*node);
    }
    static void PressBack() {
        Input::FeedBack();
        StepFrames(2);
    }
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    bool gameSawBack = false;

private:
    void Hear(Object& owner, auto& signal, const char* name) {
        signal.Connect(&owner, [this, name] { _events.emplace_back(name); });
    }

    std::optional<InputBlock> _block;
    std::optional<TimeStop> _stop;
    std::optional<Object> _owner;
    std::vector<std::string> _events;
};

TEST_F(PanelsTest, ARewardTakesThreeSecondsOfWatching) {
    Show(AdFormat::Rewarded);
    Tap("creative");
    FrameLoop::SetPaused(true);
    StepSeconds(10);
    FrameLoop::SetPaused(false);
    // Watching began with the 0.5 s inside Show, and the ten paused seconds do not count. Now 0.5
    // + 2.3 = 2.8 s have been watched, just short of three; the next 0.3 s make 3.1 and bring the
    // reward.
    StepSeconds(2.3f);
    EXPECT_THAT(TakeEvents(), ElementsAre("displayed", "paid", "clicked"));
    StepSeconds(0.3f);
    EXPECT_THAT(TakeEvents(), ElementsAre("rewarded", "hidden"));
    EXPECT_EQ(Scenes::Find("RewardedAd"), nullptr);

    Show(AdFormat::Rewarded);
    Tap("btnCancel");
    // Five more seconds would be enough for a reward, so its absence shows that closing early
    // forfeits it.
    StepSeconds(5);
    EXPECT_THAT(TakeEvents(), ElementsAre("displayed", "paid", "hidden"));

    Show(AdFormat::Rewarded);
    PressBack();
    StepSeconds(5);
    EXPECT_THAT(TakeEvents(), ElementsAre("displayed", "paid", "hidden"));
    EXPECT_FALSE(gameSawBack);
    // With no ad left to take it, the same press now goes through to the game.
    PressBack();
    EXPECT_TRUE(gameSawBack);
}

TEST_F(PanelsTest, OtherFullScreenAdsCloseAtATap) {
    Show(AdFormat::Interstitial);
    StepSeconds(10);
    EXPECT_THAT(TakeEvents(), ElementsAre("displayed", "paid"));
    EXPECT_TRUE(Ads().IsShowing());
    // A tap beside the creative closes the ad without a click, while a tap on the creative further
    // down reports the click and then closes it.
    Finger::Tap(Vec2{20, 20});
    EXPECT_THAT(TakeEvents(), ElementsAre("hidden"));
    EXPECT_FALSE(Ads().IsShowing());

    Show(AdFormat::AppOpen);
    Tap("creative");
    EXPECT_THAT(TakeEvents(), ElementsAre("displayed", "paid", "clicked", "hidden"));
}

TEST_F(PanelsTest, AnAdIsGoodForOneShowingAndFailuresAreReported) {
    Show(AdFormat::Interstitial);
    Ads().Load(AdFormat::AppOpen, "unit");
    StepSeconds(0.1f);
    Ads().Show(AdFormat::AppOpen, "unit");
    PressBack();
    // The app-open ad is refused because the interstitial is still up. Two formats share the list,
    // so the order between them is left open.
    EXPECT_THAT(TakeEvents(), testing::UnorderedElementsAre("displayed", "paid", "loaded", "displayFailed", "hidden"));

    Ads().Show(AdFormat::Interstitial, "unit");
    SetOnline(false);
    Ads().Load(AdFormat::Rewarded, "unit");
    Fail(Facility::AdDisplay);
    Ads().Show(AdFormat::AppOpen, "unit");
    StepSeconds(1);
    // In order: the interstitial was used up by its one showing, the rewarded ad could not load
    // offline, and the app-open ad was shown under the display fault.
    EXPECT_THAT(TakeEvents(), ElementsAre("displayFailed", "loadFailed", "displayFailed"));
    EXPECT_FALSE(Ads().IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(PanelsTest, ABannerShowsOnceLoadedAndCoversOnlyItsStrip) {
    SetOnline(false);
    Ads().CreateBanner("unit", BannerPosition::TopCenter);
    Ads().ShowBanner("unit");
    StepSeconds(1);
    EXPECT_FALSE(Recorded().bannerVisible);
    SetOnline(true);
    // Only the creation is repeated. The earlier ShowBanner, made while nothing had loaded, must
    // still be in force.
    Ads().CreateBanner("unit", BannerPosition::TopCenter);
    StepSeconds(1);

    // Screen y grows upwards, so the strip's lower edge is the screen height less the banner's
    // height in pixels. Two pixels below it nothing is hit; two above, the banner is.
    const float bottom = Screen::Size().y - Ads().AdaptiveBannerHeight() * Ads().ScreenDensity();
    EXPECT_EQ(Pointer::HitTest({540, bottom - 2}), nullptr);
    Finger::Tap(Vec2{540, bottom + 2});
    PressBack();
    // Unlike a full-screen ad, a banner leaves the back press to the game.
    EXPECT_TRUE(gameSawBack);
    EXPECT_THAT(TakeEvents(), ElementsAre("loadFailed", "loaded", "paid", "clicked"));
    Ads().HideBanner("unit");
    EXPECT_EQ(Pointer::HitTest({540, bottom + 2}), nullptr);
}

TEST_F(PanelsTest, TheStoreSheetBuysOnlyByItsButton) {
    Task<bool> offer = Panels::OfferPurchase("Coins", "$0.99");
    StepSeconds(0.5f);
    Tap("btnAccept");
    EXPECT_TRUE(offer.Result());

    offer = Panels::OfferPurchase("Coins", "$0.99");
    PressBack();
    // Going back answers the offer with false, and the press is not passed on to the game.
    EXPECT_FALSE(offer.Result());
    EXPECT_FALSE(gameSawBack);
}

TEST_F(PanelsTest, AReviewTicketOpensOnePrompt) {
    IReview& review = Service<IReview>::Get();
    const auto requested = Await(review.RequestFlow());
    if (!requested) FAIL() << "no ticket";
    const ReviewTicket ticket = *requested;
    Task<bool> flow = review.LaunchFlow(ticket);
    StepSeconds(1);
    EXPECT_FALSE(flow.IsDone());
    Tap("btnAccept");
    EXPECT_TRUE(flow.Result());

    // The ticket was spent by the first prompt, so launching it again ends with false and needs no
    // tap.
    EXPECT_FALSE(Await(review.LaunchFlow(ticket)));
    SetOnline(false);
    EXPECT_EQ(Await(review.RequestFlow()), std::nullopt);
}

}  // namespace
}  // namespace Orvane::Platform
