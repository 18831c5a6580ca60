/*
 * Checks when the player is asked for a review, what happens when the store's prompt is not
 * available or an advertisement is in the way, and what the support form contains. Each review
 * test sets the stage level in the user data, calls the review handler and steps time, because the
 * prompt comes later than the call. The outcome is read from the recorded prompts, the opened
 * addresses and the nodes on screen.
 */
#include <gmock/gmock.h>

#include "analytics/inquiry/Message.h"
#include "analytics/review/InAppReviewHandler.h"
#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/AdNetwork.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/PlayerRecords.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"

namespace Orvane {
namespace {

using namespace testing;

class FeedbackTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Edited after the base set-up, so that no later loading undoes it. Sets the first ask to
        // level 5 and the repeat to three wins.
        TablesTest::EditRow(&GameDataCenter::Common, "LEVEL_UNLOCK_REVIEW", [](CommonData& row) {
            row.Value = 5;
            row.ArrayValue = {3};
        });
    }
};

TEST_F(FeedbackTest, AReviewIsAskedForAtItsLevelAndAgainAtTheListedWins) {
    std::vector<int> askedAt;
    for (int level = 1; level <= 9; ++level) {
        GameService::UserData().stageLevel = level;
        InAppReviewHandler::AddWinCount();
        InAppReviewHandler::RateAndReview();
        StepSeconds(1);
        // Sets the counter back to zero, so each level is judged by its own prompts alone.
        if (std::exchange(Recorded().reviewPrompts, 0) > 0) askedAt.push_back(level);
    }
    // Level 5 is the first ask. Wins count from that level on, so 5, 6 and 7 make the three that
    // bring the second.
    EXPECT_THAT(askedAt, ElementsAre(5, 7));
}

TEST_F(FeedbackTest, WithoutTheStoresPromptADialogLeadsToTheStorePage) {
    // With the store's prompt failing, the handler shows a dialog of its own, and the store page
    // opens only after its button is clicked.
    Fail(Platform::Facility::Review);
    GameService::UserData().stageLevel = 5;
    InAppReviewHandler::RateAndReview();
    StepSeconds(1);
    Scenes::Find("btnOkay")->Get<Button>().Click();
    StepSeconds(1);
    EXPECT_THAT(Recorded().openedUrls, ElementsAre(StartsWith("market://details?id=")));
}

TEST_F(FeedbackTest, TheStoresPromptWaitsUntilTheAdvertisementOnScreenHasGone) {
    // Leaves panels open until the test clicks them, which keeps the advertisement on screen for
    // as long as needed.
    Switches().panelAnswer = Platform::PanelAnswer::Player;
    auto& ads = Service<Platform::IAdNetwork>::Get();
    ads.Initialize("key");
    StepSeconds(0.1f);
    ads.Load(Platform::AdFormat::AppOpen, "unit");
    StepSeconds(0.1f);
    ads.Show(Platform::AdFormat::AppOpen, "unit");
    StepSeconds(0.5f);

    GameService::UserData().stageLevel = 5;
    InAppReviewHandler::RateAndReview();
    StepSeconds(3);
    EXPECT_EQ(Recorded().reviewPrompts, 0) << "asked over the advertisement";
    // A player who closes the game now keeps the first ask for the next start.
    EXPECT_FALSE(Prefs::HasKey("ReviewBefore"));
    Scenes::Find("btnAccept")->Get<Button>().Click();  // beside the advertisement's picture
    StepSeconds(1);
    EXPECT_EQ(Recorded().reviewPrompts, 1);
    // The mark is stored only once the prompt has really been shown, not when it is asked for.
    EXPECT_TRUE(Prefs::HasKey("ReviewBefore"));
    EXPECT_TRUE(Scenes::Find("ReviewPrompt"));
}

TEST_F(FeedbackTest, TheSupportFormFollowsTheLanguageAndNamesThePlayer) {
    // The year is filled in from the clock, while MM/DD stays as it is for the player to replace.
    EXPECT_THAT(Inquiry::Message::GetInquiryBody(), HasSubstr("Player ID : player\nDate of occurence : 2026/MM/DD"));
    LocalizationManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_THAT(Inquiry::Message::GetInquiryBody(), HasSubstr("플레이어 ID : player\n"));
}

}  // namespace
}  // namespace Orvane
