/*
 * These tests cover the lobby's smaller extras: the card game, the care reward and the bar of
 * coming block kinds. The rules that are plain functions are called directly with fixed numbers,
 * while the rest run on a prepared player in a loaded scene or on a single created node. State in
 * the shell's data, the preferences and the user record must be set before the part under test
 * starts, since it is read from there.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/Managers.h"
#include "lobby/cards/UI_Card.h"
#include "lobby/cards/UI_CardMatching.h"
#include "lobby/widgets/ActionScript.h"
#include "lobby/widgets/NextBlock.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "support/services/PlayerTest.h"

namespace Orvane::UI {
namespace {

using HomeExtrasTest = PlayerTest;

// The roll stays at 0.3 throughout, so a change of grade comes from the other arguments alone.
// With nothing turned it gives grade 0, and with grade 0 turned twice it moves on to 1. Clearing
// the flag with the same counts gives 2.
TEST_F(HomeExtrasTest, AGradeGetsRarerAsItIsTurnedAndTheFirstGamePaysTheTop) {
    EXPECT_EQ(UI_CardMatching::ChooseGrade({0, 0, 0}, true, 0.3f), 0);
    EXPECT_EQ(UI_CardMatching::ChooseGrade({2, 0, 0}, true, 0.3f), 1);
    EXPECT_EQ(UI_CardMatching::ChooseGrade({2, 0, 0}, false, 0.3f), 2);
}

TEST_F(HomeExtrasTest, ACardGameIsPaidTheMomentItIsWonAndNotAgain) {
    // The shell's record, which holds whether a card game has ever been won.
    const auto boot = [] { Await(Managers::Data().LoadCustomStorage()); };
    boot();
    Prefs::SetInt("NewUser", 0);
    GameService::UserData().stageLevel = 17;
    // Exactly the price of one game, so the balance of 0 checked at the end shows that the game
    // was paid for once and that this was saved.
    RewardHelper::GetReward(ItemData(EItem::BuddyPoint, 10));
    Prefs::SetInt("CardMatchingInfo", 1);
    Scenes::Load("LobbyScene");
    StepFrames(3);
    Scenes::Find("CardmatchBanner")->Get<Button>().Click();
    StepSeconds(2);

    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    const auto& cards = Scenes::Find("grid")->Get<UI_CardPosition>().cards;
    // The match effect on a card is the first visible sign of a win, and it comes before the prize
    // is presented.
    const auto won = [&] {
        return std::ranges::any_of(cards,
                                   [](const auto& card) { return card->GetNode().Find("objMatchEffect")->IsActive(); });
    };
    // Which cards match is not fixed, so they are turned one by one until the effect shows. The
    // pause gives a card time to turn before the next is tapped.
    for (std::size_t turned = 0; turned < cards.size() && !won(); ++turned) {
        if (turned == 4) continue;  // the centre card
        cards[turned]->cardBtn->onClick.Raise();
        StepSeconds(0.6f);
    }
    ASSERT_TRUE(won());
    // The power goes while the match plays, before the prize is presented.
    RestartAfterPowerCut();
    // The restart drops the shell's record from memory as well, so it has to be loaded again
    // before the flag can be read.
    boot();
    EXPECT_TRUE(Managers::Data().NotFirstCard);
    const std::int64_t paid = ItemController::Amount(EItem::Coin_Free);
    EXPECT_GE(paid, coins + 300) << "the first game pays the top bundle";
    EXPECT_EQ(ItemController::Amount(EItem::BuddyPoint), 0);

    Scenes::Load("LobbyScene");
    StepSeconds(5);
    // Five seconds in the lobby would show a prize that was still waiting to be presented and was
    // paid a second time.
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), paid);
}

TEST_F(HomeExtrasTest, TheCareRewardComesOnceAndOnlyAfterTheStageThatEarnedIt) {
    // Returns how many of item 1001 a freshly created script hands out. The difference is taken
    // because the amounts add up from call to call.
    const auto boostsGiven = [](bool afterStage) {
        const auto before = ItemController::Amount(1001);
        Managers::Data().IsPreLevelMode = afterStage;
        Node::Create("runner").Add<ActionScript>();
        StepFrames(3);
        return ItemController::Amount(1001) - before;
    };
    GameService::UserData().stageLevel = 20;
    Managers::Data().Stage = 19;
    // The refused call comes first: it must not use up the reward, which the next call still has
    // to receive in full.
    EXPECT_EQ(boostsGiven(false), 0);
    EXPECT_EQ(boostsGiven(true), 5);
    EXPECT_EQ(boostsGiven(true), 0);
}

TEST_F(HomeExtrasTest, ABlockKindStillToComeIsGreyedAndAMetOneIsNot) {
    constexpr Color Grey{0.5f, 0.5f, 0.5f, 1}, White{};
    const struct {
        int level;
        Color middle;
    } cases[] = {{15, Grey}, {19, Grey}, {20, White}};
    // Level 20 is the edge, where the middle kind counts as met from the very level of its debut.
    // The end kind lies further ahead in each case and stays grey.
    for (const auto& c : cases) {
        GameService::UserData().stageLevel = c.level;
        const Node& bar = Template::Load("UI/Lobby/NextBlock").Instantiate();
        StepFrames(2);
        EXPECT_EQ(bar.Find("middleMarker/emblem")->Get<Image>().color, c.middle) << c.level;
        EXPECT_EQ(bar.Find("endMarker/emblem")->Get<Image>().color, Grey) << c.level;
    }
}

TEST(NextBlockTest, TakesTheKindsInPairs) {
    // The debuts are out of order on purpose. By level they are 5, 10, 15 and 20, which makes the
    // pairs 5 with 10 and 15 with 20.
    std::vector<NextBlock::Debut> debuts{{1, 20}, {2, 5}, {3, 15}, {4, 10}};
    const auto window = NextBlock::FindWindow(debuts, 12);
    if (!window || !window->middle) FAIL() << "no window with a middle";
    EXPECT_EQ(window->middle->id, 3);
    // The window opens on the level after the previous pair, so it runs from 11 to 20, and level
    // 12 is (12 - 11) / (20 - 11) = 1/9 of the way.
    EXPECT_FLOAT_EQ(window->Progress(12), 1.0f / 9);
    // At the level of the last debut nothing is left to come, so there is no window.
    EXPECT_FALSE(NextBlock::FindWindow(debuts, 20));

    debuts.push_back({5, 25});
    const auto last = NextBlock::FindWindow(debuts, 22);
    if (!last) FAIL() << "no last window";
    EXPECT_FALSE(last->middle);
    // A kind without a partner gets a window with an end but no middle, here from 21 to 25: (22 -
    // 21) / (25 - 21) = 0.25.
    EXPECT_FLOAT_EQ(last->Progress(22), 0.25f);
}

TEST(NextBlockTest, ThePlayersMarkerKeepsClearOfTheBlocks) {
    struct Case {
        float progress;
        float expected;
    };
    // A middle block at 0.5 and the end at 1, with markers 0.1 apart at the least.
    const std::vector<float> markers{1, 0.5f};
    // A place too near a block moves to the side it is already on: 0.45 goes back to 0.4 and 0.55
    // on to 0.6. Exactly on the block, 0.5 counts as not yet past and goes back. The end pushes 1
    // back to 0.9.
    for (const auto [progress, expected] : {Case{0.2f, 0.2f}, Case{0.45f, 0.4f}, Case{0.5f, 0.4f}, Case{0.55f, 0.6f},
                                            Case{0.95f, 0.9f}, Case{1, 0.9f}, Case{0, 0}})
        EXPECT_NEAR(NextBlock::PlayerPlace(progress, markers, 0.1f), expected, 1e-5f) << "at " << progress;
    // A block at the very start leaves the player after it.
    EXPECT_NEAR(NextBlock::PlayerPlace(0, {0, 1}, 0.1f), 0.1f, 1e-5f);
}

}  // namespace
}  // namespace Orvane::UI
