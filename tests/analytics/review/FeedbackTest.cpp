#include <gmock/gmock.h>

#include "analytics/inquiry/Message.h"
#include "analytics/review/InAppReviewHandler.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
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
        if (std::exchange(Recorded().reviewPrompts, 0) > 0) askedAt.push_back(level);
    }
    EXPECT_THAT(askedAt, ElementsAre(5, 7));
}

TEST_F(FeedbackTest, WithoutTheStoresPromptADialogLeadsToTheStorePage) {
    Fail(Platform::Facility::Review);
    GameService::UserData().stageLevel = 5;
    InAppReviewHandler::RateAndReview();
    StepSeconds(1);
    Scenes::Find("btnOkay")->Get<Button>().Click();
    StepSeconds(1);
    EXPECT_THAT(Recorded().openedUrls, ElementsAre(StartsWith("market://details?id=")));
}

TEST_F(FeedbackTest, TheSupportFormFollowsTheLanguageAndNamesThePlayer) {
    EXPECT_THAT(Inquiry::Message::GetInquiryBody(), HasSubstr("Player ID : player\nDate of occurence : 2026/MM/DD"));
    LocalizationManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_THAT(Inquiry::Message::GetInquiryBody(), HasSubstr("플레이어 ID : player\n"));
}

}  // namespace
}  // namespace Orvane
