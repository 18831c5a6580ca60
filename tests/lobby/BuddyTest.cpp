/*
 * Follows the lobby's mascot page through feeding, levelling up and greeting, and checks the red
 * dot and the choice of form. Most tests start from AlmostGrown, where a single feed sets off the
 * level-up: touches are blocked while it plays, then the reward box opens. Progress is read from
 * item amounts, the rest from the scene, stepped by frames or until a condition holds.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "engine/tween/Animator.h"
#include "lobby/buddy/UIBuddy.h"
#include "lobby/buddy/UIBuddyHelper.h"
#include "lobby/buddy/UIBuddyObjController.h"
#include "lobby/pager/MenuIndicator.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/GameDataCenter.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"

namespace Orvane::UI {
namespace {

using ItemController::Amount;
using namespace UIBuddyEnums;

class BuddyTest : public PlayerTest {
protected:
    /// The page of a mascot that is one feed short of level 3.
    static UIBuddy& AlmostGrown() {
        GameService::UserData().stageLevel = 20;
        // One feed takes level 2 to 3, the consumed count from 7 back to 0 and the feeds from 5 to
        // 4. Add builds on what is already held, so these numbers are right only for the first
        // call in a test.
        ItemModelFactory::CreateOrGet(BuddyLevelItem)->Add(2);
        ItemModelFactory::CreateOrGet(BuddyConsumeFeedItem)->Add(7);
        ItemModelFactory::CreateOrGet(BuddyFeedItem)->Add(5);
        return Template::Load("UI/Screens/UIBuddy").Instantiate<UIBuddy>();
    }
};

TEST_F(BuddyTest, TwoQuickTapsEarnOneLevel) {
    UIBuddy& page = AlmostGrown();
    // No frame passes between the taps, so the second arrives before the level-up has ended and
    // must not spend another feed.
    for (int tap = 0; tap < 2; ++tap) {
        page.Press();
        page.Release();
    }
    StepFrames(400);
    EXPECT_EQ(Amount(BuddyLevelItem), 3);
    EXPECT_EQ(Amount(BuddyFeedItem), 4);
    EXPECT_EQ(Amount(BuddyConsumeFeedItem), 0);
}

TEST_F(BuddyTest, LeavingThePageFinishesTheLevelUpAtOnce) {
    UIBuddy& page = AlmostGrown();
    page.Press();
    StepFrames(100);
    ASSERT_TRUE(TouchBlock::IsBlocked());
    ASSERT_EQ(Amount(BuddyLevelItem), 2);

    // The page goes away in mid-growth: touches are blocked and the level is still 2. Without the
    // block being lifted here, the lobby would stay deaf to touch.
    page.SetNodeActive(false);
    StepFrames(20);
    EXPECT_FALSE(TouchBlock::IsBlocked());
    EXPECT_TRUE(Scenes::Find("Panel_BoxReward"));
    // The level is read only after the restart, so it has to be stored and not just shown.
    Restart();
    EXPECT_EQ(Amount(BuddyLevelItem), 3);
}

TEST_F(BuddyTest, TheButtonAndCounterStepAsideWhileItGrowsAndComeBackBehindTheBox) {
    UIBuddy& page = AlmostGrown();
    const auto shown = [&](std::string_view name) { return page.GetNode().Find(name)->IsActive(); };
    page.Press();
    page.Release();
    ASSERT_TRUE(StepUntil([] { return TouchBlock::IsBlocked(); }, 5));
    EXPECT_FALSE(shown("buddyFeedButton"));
    EXPECT_FALSE(shown("buddyFeedCount"));

    ASSERT_TRUE(StepUntil([] { return Scenes::Find("Panel_BoxReward") != nullptr; }, 10));
    EXPECT_TRUE(shown("buddyFeedButton"));
    EXPECT_TRUE(shown("buddyFeedCount"));
    page.Press();
    page.Release();
    StepFrames(60);
    // 4 is what the first feed left of 5.
    EXPECT_EQ(Amount(BuddyFeedItem), 4) << "no feed while the box is open";
}

TEST_F(BuddyTest, TheRedDotLightsOnTheFirstPageOfTheMascot) {
    TablesTest::EditRows(&GameDataCenter::LobbyUI, [](auto& rows) {
        auto copy = rows.back();
        // The size before the push is the index of the new row, so the last row's id is Count() -
        // 1 below. With 6 rows the copy gets id 6 and the count becomes 7.
        copy.Id = static_cast<int>(rows.size());
        copy.StringId = "Buddy2";
        copy.PrefabName = "UIBuddy";
        rows.push_back(copy);
    });
    const int first = Tables().LobbyUI.GetData("Buddy")->Id, second = Tables().LobbyUI.Count() - 1;
    AlmostGrown();
    auto& dots = *ModelFactory::CreateOrGet<MenuRedDotModel>();
    EXPECT_TRUE(dots.GetRedDotModel(first).Value());
    EXPECT_FALSE(dots.GetRedDotModel(second).Value());
}

TEST_F(BuddyTest, AnEmptyListOfGreetingsShowsNone) {
    const auto greets = [] {
        // Looked up on each call, since the page is replaced in between. The handle is tested
        // before use, so a bubble that has gone counts as no greeting.
        const Handle<Animator> bubble = &Scenes::Find("emoji")->Get<Animator>();
        return StepUntil([&] { return bubble && bubble->CurrentState() == "Pop"; }, 20);
    };
    // As when the page comes to rest, or a press ends.
    AlmostGrown().Release();
    // Proves that a greeting can be seen within 20 seconds; otherwise its absence at the end would
    // mean nothing.
    EXPECT_TRUE(greets());

    TablesTest::EditRows(&GameDataCenter::BuddyInfo, [](auto& rows) {
        for (BuddyInfoData& row : rows) row.Icon_Idle.clear();
    });
    // The old page must be gone before the new one is made, or the lookup of the emoji could find
    // the old bubble.
    Scenes::Find("UIBuddy")->Destroy();
    StepFrames(1);
    AlmostGrown().Release();
    EXPECT_FALSE(greets());
}

TEST_F(BuddyTest, TheGreetingShowsTheSpeechBoxAndArrivingAgainKeepsTheEmojisRhythm) {
    UIBuddy& page = AlmostGrown();
    StepFrames(1);
    EXPECT_TRUE(Scenes::Find("buddyTextBoxObj")->IsActiveInHierarchy());
    const Handle<Animator> bubble = &Scenes::Find("emoji")->Get<Animator>();
    // The animator can remain in the Pop state after the clip has played, so the normalized time
    // must also be below 1.
    const auto pops = [&] { return bubble->CurrentState() == "Pop" && bubble->NormalizedTime() < 1; };
    page.Release();
    StepSeconds(6.5f);
    ASSERT_TRUE(pops()) << "the first emoji, after the pause";
    StepSeconds(3);
    ASSERT_FALSE(pops());
    // This comes 9.5 seconds after the first Release. The next emoji is due around second 12 and
    // is looked for at 12.5; a rhythm begun anew here would be only 3 seconds old by then.
    page.Release();  // As when the page comes to rest again.
    StepSeconds(3);
    EXPECT_TRUE(pops()) << "the loop went on: the next emoji 6 s after the last";
}

// From level 2 on the form is the level less 2, held at 19, the last of 20 forms: 13 gives 11, 21
// and 30 give 19. Levels 0 and 1 would fall below zero and take form 10, the same as level 12.
TEST(BuddyFormTest, EachCycleBeginsWithTheEggAndNoLevelLacksAForm) {
    for (const auto& [level, form] :
         {std::pair{0, 10}, {1, 10}, {2, 0}, {11, 9}, {12, 10}, {13, 11}, {21, 19}, {30, 19}})
        EXPECT_EQ(UIBuddyObjController::FormIndex(level, 20, 11, 10), form) << level;
    // With only 3 forms, form 10 does not exist, so level 1 falls back to form 0.
    EXPECT_EQ(UIBuddyObjController::FormIndex(1, 3, 11, 10), 0);
}

}  // namespace
}  // namespace Orvane::UI
