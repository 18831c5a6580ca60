/*
 * Loads the lobby, moves between its pages and checks when banners appear and when their texts are
 * renewed. Player data and table rows are changed through shared objects, so each test decides
 * whether a change comes before Enter or while a page is away.
 */
#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "engine/scene/Scenes.h"
#include "gameplay/shell/Managers.h"
#include "lobby/pager/UIScreenView.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/CommonKey.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"

namespace Orvane::UI {
namespace {

class BannersTest : public PlayerTest {
protected:
    static void Enter() {
        Scenes::Load("LobbyScene");
        StepFrames(3);
    }
    static void MoveTo(int page) {
        Scenes::FindComponent<UIScreenView>()->MoveScreen(page, false);
        StepFrames(60);
    }
    // The node must exist, as the result is not tested for null. Hidden nodes are found too, which
    // lets Shows answer for a banner whose page is away.
    static Node& Part(std::string_view path) { return *Scenes::Find(path); }
    static bool Shows(std::string_view path) { return Part(path).IsActiveInHierarchy(); }
};

TEST_F(BannersTest, TheScorePassBannerRefreshesWhenItsPageComesBackNotWhileItIsAway) {
    DataManager& data = Managers::Data();
    data.BestScore = 0;
    Enter();
    MoveTo(UIScreenView::EndlessPage);
    const Text& goal = Part("btnPass").Find("objGoal/txt")->Get<Text>();
    ASSERT_EQ(goal.PlainText(), "5");

    MoveTo(UIScreenView::HomePage);
    ASSERT_FALSE(Shows("btnPass"));
    data.BestScore = 5;
    data.PassReward.insert(1);
    // A language change would refresh a listening banner. With score 5 reached and reward 1 taken
    // the next goal is 10, so a text still at 5 proves that the hidden banner did nothing.
    LocalizationManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    StepFrames(2);
    EXPECT_EQ(goal.PlainText(), "5") << "refreshed while its page was out of sight";

    MoveTo(UIScreenView::EndlessPage);
    EXPECT_EQ(goal.PlainText(), "10");
}

TEST_F(BannersTest, OnlyTheFirstOfferCanDoWithoutAnItemThePlayerHolds) {
    // Neither offer is bought, and neither names an item that the player must hold.
    for (const std::string_view condition : {CommonKey::PACKAGE_CONDITION_SSB, CommonKey::PACKAGE_CONDITION_SSSB})
        TablesTest::EditRow(&GameDataCenter::Common, condition, [](CommonData& row) {
            row.Value = 0;
            row.ArrayValue[0] = -1;
        });
    // The rows are edited before the lobby loads, so the banners are built on them. Both got the
    // same two values, yet only one offer shows.
    Enter();
    MoveTo(UIScreenView::EndlessPage);
    EXPECT_TRUE(Shows("btnCrownOffer"));
    EXPECT_FALSE(Shows("btnDiamondOffer"));
}

}  // namespace
}  // namespace Orvane::UI
