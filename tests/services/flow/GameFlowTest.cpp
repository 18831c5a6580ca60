/*
 * Plays whole games through GameService and checks what they leave behind: level, streak, hearts,
 * items and the scene the player arrives in. The fixture supplies two empty scenes and a set of
 * scripted screens whose answers come from flags. A test sets those flags, lets a game end by a
 * win, a loss or a pause, and then steps time until loading is over. The last test stands apart
 * and compares version strings.
 */
#include "engine/core/Wait.h"
#include "engine/scene/Scenes.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameResultProcessors.h"
#include "services/flow/GameService.h"
#include "services/flow/UpdateChecker.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/loading/LoadingController.h"
#include "support/services/ItemAmounts.h"
#include "support/services/PlayerTest.h"

namespace Orvane {
namespace {

using namespace EItem;
using GameService::Session;
using ItemController::Amount;

/// Answers every question as it has been told to.
struct ScriptedScreens : IResultScreens {
    // Keeps the items named as lost, so a test can read what was at stake. The list stays as it is
    // until the next offer replaces it.
    Task<GameOverResult> OfferContinue(std::vector<ItemData> lostItems, GameFailType) override {
        lost = AmountsOf(lostItems);
        co_return GameOverResult{.isContinueGame = continues};
    }
    Task<bool> OfferRetry() override { co_return retries; }
    // The delay keeps the screen open for a while, so the flow has to wait for it instead of
    // finding it finished at once.
    Task<> ShowClear(GameResultData) override { return Delay(1); }
    Task<> ShowDailyChallengeClear(GameResultData) override { return Delay(1); }
    // Shares its flag with OfferContinue, so a test sets one value for both questions.
    Task<bool> AskDailyChallengeGiveUp(std::string) override { co_return continues; }
    // Gives up as soon as the pause screen opens and drops the answer, which makes GamePause the
    // tests' way to leave a game.
    Task<> ShowPause(std::function<Task<bool>()> giveUp) override { co_await giveUp(); }
    Task<> OfferItem(int) override { co_return; }

    ItemAmounts lost;
    bool continues = false;
    bool retries = false;
};

class GameFlowTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        WriteAsset("resources/Scenes/Lobby.xml", "<Node/>");
        WriteAsset("resources/Scenes/Game.xml", "<Node/>");
        Scenes::SetList({"", "Lobby", "Game"});
        Service<IResultScreens>::Provide(screens);
        // Tests rely on these values: a win leads to stage 51 and a streak of 3.
        GameService::UserData().stageLevel = 50;
        GameService::UserData().serialWinCount = 2;
    }
    static void Play(EGameMode mode = EGameMode::Main) {
        Await(GameService::PlayGame(mode));
        ExpectArrival("Game");
    }
    // Steps four seconds so that the change of scene can finish, then requires the loading screen
    // to be gone as well as the right scene to be active.
    static void ExpectArrival(std::string_view scene) {
        StepSeconds(4);
        EXPECT_EQ(Scenes::ActiveName(), scene);
        EXPECT_FALSE(LoadingController::Get().IsLoadingActive());
    }
    static void Win() {
        // The 3 is the number of stars, which comes back as both StarPoint and StarTotalRank; the
        // 4 points are an item gathered in the game.
        Await(GameService::GameClear(3, {ItemData(WeeklyChallengePoint, 4)}, 0));
        ExpectArrival("Lobby");
    }

    ScriptedScreens screens;
};

TEST_F(GameFlowTest, AWinRaisesLevelAndStreakAndRefundsTheHeart) {
    Play();
    // Starting a game takes one of the 5 hearts and sets the streak to 0 at once. Only a win gives
    // the heart back and turns the earlier streak of 2 into 3, so a game broken off costs both.
    EXPECT_EQ(Amount(Heart), 4);
    EXPECT_EQ(GameService::UserInfo::WinStreak(), 0);
    Win();
    EXPECT_EQ(AmountsOf(Session().GetEventItemList),
              (ItemAmounts{{WeeklyChallengePoint, 4}, {StarPoint, 3}, {StarTotalRank, 3}, {LevelPoint, 1}}));

    // The checks below come after a restart, so the outcome of the win must have been saved by
    // then.
    RestartAfterPowerCut();
    EXPECT_EQ(GameService::UserInfo::StageLevel(), 51);
    EXPECT_EQ(GameService::UserInfo::WinStreak(), 3);
    EXPECT_EQ(Amount(Heart), 5);
    EXPECT_EQ(Amount(StarTotalRank), 3);
}

TEST_F(GameFlowTest, TheBuffsOfAGameStillCountAtItsClear) {
    // Leaves 2 of the 5 hearts, so that a refund given by mistake would show as 3.
    ItemController::TryUseItem(Heart, 3);
    BuffContainer::AddBuffRemainTime(EBuff::InfinityHeart, 60);
    BuffContainer::AddBuffRemainTime(EBuff::WeeklyChallengePointDouble, 60);
    Play();
    // Two minutes outlast both buffs while the game is running. The clear must therefore go by the
    // buffs held at the start, which doubles the 4 points to 8.
    TestClock().Advance(TimeSpan::FromMinutes(2));
    Win();
    EXPECT_EQ(Amount(Heart), 2) << "a free game refunds nothing";
    EXPECT_EQ(Amount(WeeklyChallengePoint), 8);
    EXPECT_TRUE(Session().hashSetAppliedBuff.empty());
}

TEST_F(GameFlowTest, ALossIsContinuedRetriedOrLeft) {
    // The closing 2 is the number of stars gathered, which the continue screen lists as lost
    // together with the heart.
    const auto lose = [] { return Await(GameService::CheckGameOver(GameFailType::Fail, true, {}, 2)).isContinueGame; };
    Play();
    screens.continues = true;
    EXPECT_TRUE(lose());
    EXPECT_EQ(screens.lost, (ItemAmounts{{StarPoint, 2}, {Heart, 1}}));

    screens.continues = false;
    screens.retries = true;
    EXPECT_FALSE(lose());
    ExpectArrival("Game");
    // The first start left 4 hearts and continuing took none. The retry starts a new game and pays
    // another heart, which leaves 3.
    EXPECT_EQ(Amount(Heart), 3);

    screens.retries = false;
    // With retries off, giving up the second game leads to the lobby, and the streak stays at 0.
    Await(GameService::GamePause({}, "", 0));
    ExpectArrival("Lobby");
    EXPECT_EQ(GameService::UserInfo::WinStreak(), 0);
}

TEST_F(GameFlowTest, PastTheLastStageWinsCountAsInfinityLevels) {
    GameService::UserData().stageLevel = 100000;
    Play();
    // The game was asked for as Main; the mode changes because stage 100000 is past the last one.
    EXPECT_EQ(Session().PlayGameMode, EGameMode::InfinityMode);
    Win();
    EXPECT_EQ(GameService::UserInfo::StageLevel(), 100000);
    EXPECT_EQ(GameService::UserInfo::InfinityStageLevel(), 2);
    EXPECT_EQ(Amount(LevelPoint), 0);
    // Asking for InfinityMode directly throws, so callers ask for Main and let the stage level
    // decide.
    EXPECT_THROW(Await(GameService::PlayGame(EGameMode::InfinityMode)), std::out_of_range);
}

TEST_F(GameFlowTest, AnInfinityLevelGivenUpAnswersOnlyOnceTheWayBackIsUnderWay) {
    GameService::UserData().stageLevel = 100000;
    Play();
    Await(GameService::GamePause({}, "", 0));
    // Checked before any time is stepped: once the await returns, the game has ended but loading
    // is still on screen. Code that waits for the answer can count on both.
    EXPECT_FALSE(Session().PlayingGame);
    EXPECT_TRUE(LoadingController::Get().IsLoadingActive());
    ExpectArrival("Lobby");

    Play();
    screens.retries = true;
    Await(GameService::GamePause({}, "", 0));
    // After a retry the session is already in a new game at this same point, with the loading
    // still to finish.
    EXPECT_TRUE(Session().PlayingGame);
    EXPECT_TRUE(LoadingController::Get().IsLoadingActive());
    ExpectArrival("Game");
}

TEST_F(GameFlowTest, ADailyChallengeIsFreeAndKeepsTheBestByScoreThenTime) {
    // At an equal score, 80 seconds beats 90 and 85 does not replace 80. The last game is by far
    // the quickest but loses on its score of 39.
    for (const auto [score, seconds] : {std::pair{40, 90}, {40, 80}, {40, 85}, {39, 10}}) {
        Play(EGameMode::DailyChallenge);
        Await(GameService::GameClear({.clearTime = seconds, .score = score}));
        ExpectArrival("Lobby");
    }
    EXPECT_EQ(PlayerRecord<UserDailyChallengeData>().score, 40);
    EXPECT_EQ(PlayerRecord<UserDailyChallengeData>().clearTime, 80.f);
    // Four games have been played by now, and neither the hearts nor the streak has changed.
    EXPECT_EQ(Amount(Heart), 5);
    EXPECT_EQ(GameService::UserInfo::WinStreak(), 2);
}

TEST_F(GameFlowTest, EachKindOfGameIsSettledByItsOwnProcessor) {
    EXPECT_FALSE(Session().resultProcessor) << "before the first game";
    const struct {
        EGameMode mode;
        int stageLevel;
        // Held as a pointer because a type_info cannot be copied.
        const std::type_info* processor;
    } cases[] = {
        {EGameMode::Main, 50, &typeid(GameResultNormal)},
        {EGameMode::Main, 100000, &typeid(GameResultInfinity)},  // past the last stage
        {EGameMode::DailyChallenge, 50, &typeid(GameResultDailyChallenge)},
    };
    for (const auto& test : cases) {
        GameService::UserData().stageLevel = test.stageLevel;
        Play(test.mode);
        ASSERT_TRUE(Session().resultProcessor);
        const IGameResultProcessor& processor = *Session().resultProcessor;
        // typeid on a reference to a polymorphic type gives the type of the object itself, so this
        // names the derived class. Comparing names lets a failure print both.
        EXPECT_STREQ(typeid(processor).name(), test.processor->name()) << "at stage " << test.stageLevel;
        Await(GameService::GamePause({}, "", 0));
        ExpectArrival("Lobby");
    }
}

TEST_F(GameFlowTest, EveryGameStartsWithNoContinueTakenAndItsAdvertisementUnused) {
    for (const EGameMode mode : {EGameMode::Main, EGameMode::DailyChallenge}) {
        // Stands in for what an earlier game left in the session; starting the next one must clear
        // both values in either mode.
        Session().continuousCount = 2;
        Session().isShowContinuousFromAd = true;
        Play(mode);
        EXPECT_EQ(Session().continuousCount, 0) << static_cast<int>(mode);
        EXPECT_FALSE(Session().isShowContinuousFromAd) << static_cast<int>(mode);
        Await(GameService::GamePause({}, "", 0));
        ExpectArrival("Lobby");
    }
}

TEST_F(GameFlowTest, ALostDailyChallengeOffersNoRetryOfItsOwn) {
    Play(EGameMode::DailyChallenge);
    // A retry would be accepted if it were offered, so arriving in the lobby shows that this mode
    // does not act on one.
    screens.retries = true;
    EXPECT_FALSE(Await(GameService::CheckGameOver(GameFailType::Fail, true, {}, 0)).isContinueGame);
    // No heart was paid and no stars were gathered, so there is nothing to list as lost.
    EXPECT_TRUE(screens.lost.empty());
    ExpectArrival("Lobby");
    EXPECT_EQ(Amount(Heart), 5);
}

TEST(UpdateChecker, ComparesVersionsNumberByNumber) {
    // The third value says whether the first version is older than the second. Parts compare as
    // numbers, so 1.9 is older than 1.10, and a missing part ranks below a 0, so 1.0 is older than
    // 1.0.0. A required text that is not at least two plain numbers, such as "v2.0", "2" or an
    // empty one, makes nothing older.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.0.4", "1.0.5", true}, {"1.0.4", "1.0.4", false}, {"1.0.9", "1.1", true},
        {"1.9", "1.10", true},    {"1.0.0", "1.0", false},   {"1.0", "1.0.0", true},
        {"1.0", "v2.0", false},   {"1.0", "2", false},       {"1.0", "", false},
    };
    for (const auto& [version, required, older] : cases)
        EXPECT_EQ(UpdateChecker::IsOlder(version, required), older) << version << " against " << required;
}

}  // namespace
}  // namespace Orvane
