/*
 * Plays through the game's popups as a player would, finding parts by name, tapping them with a
 * simulated finger and stepping time until the awaited answer comes back. Tests set amounts,
 * buffs, levels and modes first, then check the answer together with what was spent, shown or
 * saved. Services, session and item models are shared state, so cases that loop set their inputs
 * anew and close their popup before the next. GuideTest adds the timing of guides that fade in
 * step by step.
 */
#include <sqlite3.h>

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "gameplay/board/IBoardPopups.h"
#include "gameplay/shell/DataManager.h"
#include "gameplay/shell/IShellPopups.h"
#include "gameplay/shell/Managers.h"
#include "gameplay/shell/OldSaveFile.h"
#include "gameplay/shell/OldSaveMigration.h"
#include "platform/Preferences.h"
#include "popups/GamePopups.h"
#include "popups/guides/ContentGuides.h"
#include "popups/play/PlayPopupController.h"
#include "popups/play/UIPlaySelectBoostPopupController.h"
#include "popups/play/UISerialWInBonusPopupController.h"
#include "popups/result/GameClearPopupController.h"
#include "popups/rewards/RewardViews.h"
#include "popups/shop/HeartBuyPopupController.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/rules/TutorialUtils.h"
#include "services/screens/TouchBlock.h"
#include "support/engine/Finger.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"
#include "widgets/items/ItemIconView.h"

namespace Orvane::UI {
namespace {

// The boost ids recur in the names of the nodes that tests tap, such as "boost1001"; the last one
// is a buff, not an item.
constexpr int AddBall = 1001, Rocket = 1002, BlackHole = 1003, UnlimitedRockets = 11002;

struct FakeAdvertisements : IGameAdvertisements {
    enum class Outcome { Watched, Skipped, Broken } outcome = Outcome::Watched;

    Task<bool> ShowInterstitial(std::string) override { co_return false; }
    Task<bool> ShowRewardVideo(std::string) override {
        // Thrown inside the coroutine, so the error is stored in the task and surfaces where the
        // popup awaits it, not at the call.
        if (outcome == Outcome::Broken) throw std::runtime_error("no video");
        co_return outcome == Outcome::Watched;
    }
};

class GamePopupsTest : public PlayerTest {
protected:
    // The fake replaces the advertisements after the base has set up its services. Stage level 30
    // is relied on later, for instance as the level that the clear popup names.
    void SetUp() override {
        PlayerTest::SetUp();
        ProvideGamePopups();
        Service<IGameAdvertisements>::Emplace<FakeAdvertisements>();
        GameService::UserData().stageLevel = 30;
    }

    static FakeAdvertisements& Ads() { return dynamic_cast<FakeAdvertisements&>(Service<IGameAdvertisements>::Get()); }
    // Sets the amount outright instead of adding to it, so a test knows the exact balance whatever
    // the player started with.
    static void Hold(int item, int amount) { ItemModelFactory::CreateOrGet(item)->ItemValue.SetValue(amount); }

    // With a tutorial still unwatched, the play popup opens into it and switches a boost on by
    // itself, so tests about other things call this first.
    static void KnowBoosts() {
        for (const int boost : {AddBall, Rocket, BlackHole}) TutorialUtils::WatchTutorialItem(boost);
    }

    /// In the popup that opened last.
    static Node& Part(std::string_view name) {
        // Goes through the roots from newest to oldest and skips those without a PopupView. If the
        // newest popup lacks the name, an older one can still supply it; if none has it, the test
        // stops with an exception, since a reference cannot be null.
        for (const auto& root : Scenes::Roots() | std::views::reverse)
            if (Node* part = root->TryGet<PopupView>() ? root->Find(name) : nullptr) return *part;
        throw std::runtime_error("No popup has " + std::string(name));
    }

    void Tap(std::string_view name) {
        // Time for the popup to settle before its part is looked up. Every Tap thus moves the
        // clock by at least 0.6 s, which matters to tests that count time.
        StepSeconds(0.5f);
        Finger::Tap(Part(name));
        StepSeconds(0.1f);
    }
};

TEST_F(GamePopupsTest, ChosenBoostsAreSpentUnlessUnlimited) {
    KnowBoosts();
    // The amounts tell the three cases apart: one AddBall is spent (2 to 1), Rocket stays at 2
    // because its buff makes it free, and BlackHole, with none held, is not among the chosen
    // although it is tapped.
    Hold(AddBall, 2), Hold(Rocket, 2), Hold(BlackHole, 0);
    BuffContainer::AddBuffRemainTime(UnlimitedRockets, 600);

    auto play = PlayPopupController::AwaitPlay(PlayPopupProvider::CreatePlayPopup());
    for (const char* part : {"boost1001", "boost1002", "boost1003", "btnOkay"}) Tap(part);

    EXPECT_TRUE(Await(std::move(play)));
    std::vector<int> chosen;
    for (const ItemData& boost : GameService::Session().ActiveBoostItemList) chosen.push_back(boost.itemId);
    EXPECT_EQ(chosen, (std::vector{AddBall, Rocket}));
    EXPECT_EQ(ItemController::Amount(AddBall), 1);
    EXPECT_EQ(ItemController::Amount(Rocket), 2);
}

TEST_F(GamePopupsTest, ABoostShownFreeAtTheOkayTapStaysFreeThoughItsBuffEndsInThatFrame) {
    // Where the buff's end falls, counted from the frame that releases the tap.
    const struct {
        double framesBeforeRelease;
        bool chosen;
    } cases[] = {
        {0.5, true},  // between the frame the player saw and the tap
        {0, true},    // on the tap's own moment
        {2, false},   // a frame the player saw: the boost went off there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.framesBeforeRelease);
        KnowBoosts();
        // With none held, only the buff can put a rocket in the game, so finding it among the
        // chosen proves that it was counted as free.
        Hold(Rocket, 0);
        BuffContainer::AddBuffRemainTime(UnlimitedRockets, 600);
        auto play = PlayPopupController::AwaitPlay(PlayPopupProvider::CreatePlayPopup());
        StepSeconds(0.5f);

        const DateTime end = BuffModelFactory::CreateOrGet(UnlimitedRockets)->RemainTime.Value().DateTime();
        // The tap releases two frames after the clock is set. For 0 the clock starts two frames
        // before the end, so the release falls exactly on it; for 0.5 it starts 1.5 frames before,
        // so the end lies half a frame before the release; for 2 it starts at the end itself.
        TestClock().SetUtcNow(end.AddSeconds((c.framesBeforeRelease - 2) / Time::FrameRate));
        Finger::Tap(Part("btnOkay"));

        EXPECT_TRUE(Await(std::move(play)));
        const auto& chosen = GameService::Session().ActiveBoostItemList;
        EXPECT_EQ(std::ranges::count_if(chosen, [](const ItemData& boost) { return boost.itemId == Rocket; }),
                  c.chosen ? 1 : 0);
        // A free rocket must not be charged either, so the balance stays at 0 in each case.
        EXPECT_EQ(ItemController::Amount(Rocket), 0);
    }
}

TEST_F(GamePopupsTest, WithoutAHeartThePlayPopupStaysOpen) {
    KnowBoosts();
    // Uses the whole current amount, so no heart is left whatever the player began with.
    ItemController::TryUseItem(EItem::Heart, ItemController::Amount(EItem::Heart));
    const auto popup = PlayPopupProvider::CreatePlayPopup();
    Tap("btnOkay");
    EXPECT_TRUE(popup->IsOpen());
}

TEST_F(GamePopupsTest, TheLastGoldenAimIsNoted) {
    KnowBoosts();
    Hold(49999, 1);
    PlayPopupProvider::CreatePlayPopup();
    Tap("btnOkay");
    EXPECT_TRUE(Managers::Data().IsGoldenAim);
    EXPECT_TRUE(Managers::Data().GoldenaimTrigger);
}

TEST_F(GamePopupsTest, TheBadgeIsThatOfTheComingStageAfterADailyChallenge) {
    KnowBoosts();
    // The session still carries the mode of the game just played. The badge must go by the stage
    // level instead: hidden at 1, shown at 30.
    GameService::Session().PlayGameMode = EGameMode::DailyChallenge;
    for (const int level : {1, 30}) {
        GameService::UserData().stageLevel = level;
        const auto popup = PlayPopupProvider::CreatePlayPopup();
        EXPECT_EQ(Part("objDifficulty").IsActive(), level == 30);
        popup->OnClickCancel();
    }
}

TEST_F(GamePopupsTest, ABoostTutorialSwitchesItsBoostOnAndNeverKeepsTheInput) {
    Hold(AddBall, 1);
    // The boosts are not marked as known here, so this popup opens with a tutorial running.
    const auto popup = PlayPopupProvider::CreatePlayPopup();
    EXPECT_EQ(Prefs::GetInt("Tutorialing"), 1);
    // Cancelling in the middle of the tutorial has to undo all it took hold of: the "Tutorialing"
    // flag, the touch block and its entry with the back button.
    popup->OnClickCancel();
    StepSeconds(1);
    EXPECT_EQ(Prefs::GetInt("Tutorialing"), 0);
    EXPECT_FALSE(TouchBlock::IsBlocked());
    EXPECT_EQ(AndroidBackButtonManager::Instance().Count(), 0);

    const auto again = PlayPopupProvider::CreatePlayPopup();
    StepSeconds(2);
    Tap("btnOkay");
    // No boost was tapped in this popup, so the one in the list was switched on by the tutorial.
    EXPECT_EQ(again->GetActiveBoostItemList().size(), 1u);
    EXPECT_FALSE(TutorialUtils::IsCanWatchedTutorial(AddBall));
}

TEST_F(GamePopupsTest, TheBonusesOfAFullStreakFadeTheirPicturesUntilWon) {
    KnowBoosts();
    // A streak of 1 lights the first of three icons and leaves the other two at 0.4; 5 is more
    // than there are icons and lights all three.
    for (const int streak : {0, 1, 3, 5}) {
        GameService::UserData().serialWinCount = streak;
        const auto popup = PlayPopupProvider::CreatePlayPopup();
        const std::vector<Node*> icons = Part("transSerialContent").Children();
        ASSERT_EQ(icons.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            for (const Image* image : icons[i]->FindAllInChildren<Image>())
                EXPECT_FLOAT_EQ(image->color.a, i < streak ? 1 : 0.4f) << streak << " " << i;
            for (const Text* text : icons[i]->FindAllInChildren<Text>()) EXPECT_FLOAT_EQ(text->color.a, 1) << streak;
            // A CanvasGroup would fade the whole icon, text included, so the fading has to be done
            // on the images one by one.
            EXPECT_EQ(icons[i]->TryGet<CanvasGroup>(), nullptr);
        }
        popup->OnClickCancel();
        StepSeconds(1);
    }
}

TEST_F(GamePopupsTest, TheStreakInformationShowsThreeLevelsInListOrderAsFarAsARowHolds) {
    // Levels 0 to 5 but 2, each with one more bonus than a row has room for.
    TablesTest::EditRows(&GameDataCenter::SerialWinBonus, [](auto& rows) {
        rows.clear();
        for (const int level : {0, 1, 3, 4, 5})
            rows.push_back({{level, "level" + std::to_string(level)},
                            {{1003, level}, {1001, level}, {1002, level}, {1004, level}}});
    });
    PopupController::CreatePopup<UISerialWInBonusPopupController>();
    // Lets the popup fill its rows before they are read.
    StepFrames(2);
    const auto& view = *Part("rowSerialWin").FindInParents<UISerialWinBonusView>();
    ASSERT_EQ(view.rowSerialWin.size(), 3u);

    const auto ids = [&](int level) {
        std::vector<int> shown;
        // Levels count from 1 and rows from 0, so level 1 is read from row 0.
        for (const Node* icon : view.rowSerialWin[level - 1]->Children())
            shown.push_back(icon->Get<ItemIconView>().Id());
        return shown;
    };
    // The ids come out in the order of the table, not sorted, and the fourth, 1004, is dropped
    // because a row has room for three.
    EXPECT_EQ(ids(1), (std::vector{1003, 1001, 1002}));
    EXPECT_EQ(ids(2), std::vector<int>{}) << "a level without a row keeps the template's row";
    EXPECT_EQ(ids(3), (std::vector{1003, 1001, 1002}));
}

TEST_F(GamePopupsTest, OnlyShownTogglesCountTowardsACrowdedRow) {
    KnowBoosts();
    const auto popup = PlayPopupProvider::CreatePlayPopup();
    Node& row = Part("transContent");
    auto& view = *row.FindInParents<UIPlaySelectBoostPopupView>();
    // An extra child of the row that starts out switched off. While it is inactive the row keeps
    // scale 1; once active it makes the row crowded, and the scale falls to 0.8 both ways.
    Node& hidden = Node::Create("hidden", &row);
    hidden.SetActive(false);
    view.CheckGridScale();
    EXPECT_FLOAT_EQ(row.Scale().x, 1);
    hidden.SetActive(true);
    view.CheckGridScale();
    EXPECT_FLOAT_EQ(row.Scale().x, 0.8f);
    EXPECT_FLOAT_EQ(row.Scale().y, 0.8f);
}

TEST_F(GamePopupsTest, ContinuesGrowDearerUpToTheLastRow) {
    // Exactly enough for four continues: 300, 500, 800 and 800 bring 2400 down to 2100, 1600, 800
    // and 0. The repeated 800 shows that the price stops rising at the last row.
    Hold(EItem::Coin_Free, 2400);
    for (const int left : {2100, 1600, 800, 0}) {
        auto offer = Service<IResultScreens>::Get().OfferContinue({}, GameFailType::Fail);
        Tap("btnPurchase");
        EXPECT_TRUE(Await(std::move(offer)).isContinueGame);
        EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), left);
    }
    auto offer = Service<IResultScreens>::Get().OfferContinue({}, GameFailType::Fail);
    // With no coins left this tap cannot buy a continue, and the offer is settled by the cancel
    // that follows.
    Tap("btnPurchase");
    Tap("btnCancel");
    EXPECT_FALSE(Await(std::move(offer)).isContinueGame);
}

TEST_F(GamePopupsTest, AnAdvertisementContinuesOnceAndOnlyWhenWatched) {
    auto offer = Service<IResultScreens>::Get().OfferContinue({}, GameFailType::Fail);
    Ads().outcome = FakeAdvertisements::Outcome::Broken;
    Tap("btnContinueOnAd");
    // The failed video is reported as one fault and leaves the offer open, as does the skipped
    // one; otherwise the next tap would have no button to hit.
    EXPECT_EQ(TakeFaults().size(), 1u);
    Ads().outcome = FakeAdvertisements::Outcome::Skipped;
    Tap("btnContinueOnAd");
    Ads().outcome = FakeAdvertisements::Outcome::Watched;
    Tap("btnContinueOnAd");
    EXPECT_TRUE(Await(std::move(offer)).isContinueGame);

    offer = Service<IResultScreens>::Get().OfferContinue({}, GameFailType::Fail);
    // One continue by advertisement has been used, so the next offer hides its button.
    EXPECT_FALSE(Part("btnContinueOnAd").IsActive());
}

TEST_F(GamePopupsTest, GivingUpTurnsThroughWhatWouldBeLost) {
    // The streak and the heart each give a page of what would be lost, so giving up takes two
    // presses: the first turns the page, the second ends the game.
    GameService::Session().prevUserSerialWinCount = 2;
    auto question = Service<IResultScreens>::Get().OfferContinue({{EItem::Heart, 1}}, GameFailType::Stop);
    Tap("btnGiveUp");
    // Pressed on the second page, where cancelling still means playing on.
    Tap("btnCancel");
    EXPECT_TRUE(Await(std::move(question)).isContinueGame);

    question = Service<IResultScreens>::Get().OfferContinue({{EItem::Heart, 1}}, GameFailType::Stop);
    Tap("btnGiveUp");
    Tap("btnGiveUp");
    EXPECT_FALSE(Await(std::move(question)).isContinueGame);
    // The close button plays on, but the back key is one more press of giving up.
    question = Service<IResultScreens>::Get().OfferContinue({{EItem::Heart, 1}}, GameFailType::Stop);
    StepSeconds(0.5f);
    Input::FeedBack();
    StepSeconds(0.5f);
    EXPECT_TRUE(Part("btnGiveUp").IsActive()) << "the first of two pages closed the popup";
    Input::FeedBack();
    StepSeconds(0.1f);
    EXPECT_FALSE(Await(std::move(question)).isContinueGame);
}

TEST_F(GamePopupsTest, OnlyAGameThatCountsTowardsTheStreakWarnsThatTheStreakWillEnd) {
    // The streak is the same for both modes, so the mode alone decides whether the warning shows.
    GameService::Session().prevUserSerialWinCount = 2;
    for (const auto [mode, warns] : {std::pair{EGameMode::Main, true}, {EGameMode::DailyChallenge, false}}) {
        GameService::Session().PlayGameMode = mode;
        auto offer = Service<IResultScreens>::Get().OfferContinue({}, GameFailType::Fail);
        StepSeconds(0.5f);
        EXPECT_EQ(Part("textSerialWinCount").IsActiveInHierarchy(), warns) << static_cast<int>(mode);
        Tap("btnCancel");
        EXPECT_FALSE(Await(std::move(offer)).isContinueGame);
    }
}

TEST_F(GamePopupsTest, AnEndlessRunWaitsForItsNextAdvertisementAndLeavesSavingItsCoinsToTheBoard) {
    Hold(EItem::Coin_Free, 150);
    // Saves the 150 coins, which makes them the balance that a restart returns to.
    Await(GameService::SaveItemDataOnly());
    auto offer = Service<IBoardPopups>::Get().OfferEndlessContinue({.price = 100});
    // This button continues by advertisement; the one tapped further down pays the price.
    Tap("btnOkay2");
    EXPECT_TRUE(Await(std::move(offer)));

    offer = Service<IBoardPopups>::Get().OfferEndlessContinue({.price = 100});
    // Too soon after the first advertisement, so this tap does not settle the offer and the popup
    // is still there for the paid continue five seconds later.
    Tap("btnOkay2");
    StepSeconds(5);
    Tap("btnOkay");
    EXPECT_TRUE(Await(std::move(offer)));
    // One price of 100 was taken from 150, so the first continue cost nothing.
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), 50);
    // Gives a save that should not happen the time to reach the disk before the restart.
    StepSeconds(1);
    Restart();
    // The board writes the coins with the run that they continue; until it does, a cut gives them back.
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), 150);
}

TEST_F(GamePopupsTest, YesQuitsAndNoStays) {
    for (const char* button : {"btnOkay", "btnCancel"}) {
        auto quits = Service<IShellPopups>::Get().ConfirmExit();
        // Reads the label instead of assuming which button is which, so the test holds whichever
        // of the two says "Yes".
        const bool saysYes = Part(button).FindInChildren<Text>()->GetText() == "Yes";
        Tap(button);
        EXPECT_EQ(Await(std::move(quits)), saysYes);
    }
}

TEST_F(GamePopupsTest, TheOldSavesBallsAreShownAsTheBallsThatTheyBecome) {
    Await(Managers::Boot());
    // Taken after booting and before restoring, so the check at the end sees just what the old
    // save added.
    const std::int64_t coins = ItemController::Amount(EItem::Coin_Free);
    sqlite3* file = nullptr;
    sqlite3_open(OldSaveFile::Location().c_str(), &file);
    // Builds an old save by hand. Ball 5 is both the current character and a row of
    // CharacterTable, yet it must be given once; ball 9 is only in the table.
    EXPECT_EQ(sqlite3_exec(file, R"(
        create table UserTable(ID, top_point, coin, now_character, bg_sound, ball_count, ball_position, now_stage);
        insert into UserTable values(1, 300, 777, 5, 1, 50, 570, 55);
        create table CharacterTable(ID, character_index);
        insert into CharacterTable values(1, 5), (2, 9);)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the restore begins, so the migration finds a finished file that nobody else
    // holds open.
    sqlite3_close(file);

    auto restored = OldSaveMigration::RestoreData();
    Tap("btnOkay");
    const auto& reward = *Scenes::FindComponent<RewardRevealView>();
    // The rewards appear one after another, so the grid is read once the hint to continue shows,
    // with ten seconds as the limit.
    ASSERT_TRUE(StepUntil([&] { return reward.objTapToContinue->IsActive(); }, 10));
    std::vector<std::pair<int, std::string>> shown;
    for (const ItemIconView* icon : reward.transItemIconGrid->FindAllInChildren<ItemIconView>()) {
        const Node& count = *icon->GetNode().Find("textItemCount");
        // A hidden count is recorded as empty text, so the comparison also catches a count that is
        // filled in but not shown.
        shown.emplace_back(icon->Id(), count.IsActiveInHierarchy() ? count.Get<Text>().GetText() : "");
    }
    // Each with what it gives: a ball is one ball.
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{{EItem::Coin_Free, "777"},
                                                               {EBuff::InfinityHeart, Localize("Time_Hours", 2)},
                                                               {BallItemBase + 5, "1"},
                                                               {BallItemBase + 9, "1"}}));
    Tap("btnTouchTap");
    EXPECT_TRUE(Await(std::move(restored)));
    // The coins are added to what the player already had, not put in its place.
    EXPECT_EQ(ItemController::Amount(EItem::Coin_Free), coins + 777);
    EXPECT_EQ(ItemController::Amount(BallItemBase + 9), 1);
}

TEST_F(GamePopupsTest, TheHeartPopupSwapsInTheFullStorageButtonOnlyAtExactlyTen) {
    // Ten is the one amount at which the full button takes the place of the purchase button. At 11
    // the purchase button is back but disabled, and at 0 there is no stored heart to take, so the
    // free button is off.
    const struct {
        int stored;
        bool freeHeart;
        std::string text;
        bool purchaseShown, purchaseEnabled, fullShown;
    } cases[] = {
        {0, false, "0/10", true, true, false},
        {5, true, "5/10", true, true, false},
        {10, true, "10/10", false, false, true},
        {11, true, "11/10", true, false, false},
    };
    // The popup is opened once and stays open through all cases, so each change of the amount has
    // to reach the view by itself.
    const auto popup = PopupController::CreatePopup<HeartBuyPopupController>();
    const auto& view = *Scenes::FindComponent<HeartChargePopupView>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Hold(EItem::ExtraHeart, c.stored);
        EXPECT_EQ(view.btnFreeHeart->IsInteractable(), c.freeHeart);
        EXPECT_EQ(view.textFreeHeartCount->GetText(), c.text);
        EXPECT_EQ(view.btnClickPurchase->GetNode().IsActive(), c.purchaseShown);
        EXPECT_EQ(view.btnClickPurchase->IsInteractable(), c.purchaseEnabled);
        EXPECT_EQ(view.btnMaxHeart->GetNode().IsActive(), c.fullShown);
    }
}

TEST_F(GamePopupsTest, TheClearPopupNamesTheLevelOfAStageOrAnInfinityGameOnly) {
    // Differs from the stage level of 30, so a popup that reads the wrong one of the two shows the
    // wrong number.
    GameService::UserData().stageInfinityLevel = 7;
    const struct {
        EGameMode mode;
        std::string key;  // empty: the template's words stay
        int level;
    } cases[] = {
        {EGameMode::Main, "GameClear_Desc_Level", 30},
        {EGameMode::InfinityMode, "GameClear_Desc_InfinityLevel", 7},
        {EGameMode::DailyChallenge, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameService::Session().PlayGameMode = c.mode;
        const auto popup = PopupController::CreatePopup<GameClearPopupController>();
        const Text& desc = *Scenes::FindComponent<GameClearPopupView>()->textDesc;
        // Read before Show, because in a daily challenge the text must still be the template's own
        // afterwards.
        const std::string before = desc.GetText();
        popup->Show({});
        EXPECT_EQ(desc.GetText(), c.key.empty() ? before : Localize(c.key, c.level));
        popup->OnClickCancel();
        // Lets the closed popup go before the next case looks for a view by type.
        StepSeconds(1);
    }
}

class GuideTest : public GamePopupsTest {
protected:
    /// The steps' alphas, then the hint's.
    static std::vector<float> Alphas() {
        const auto& view = *Scenes::FindComponent<UIContentGuidePopupView>();
        std::vector<float> alphas;
        alphas.reserve(view.listContentCanvasGroup.size() + 1);
        for (const auto& step : view.listContentCanvasGroup) alphas.push_back(step->alpha);
        alphas.push_back(view.canvasTapToContinue->alpha);
        return alphas;
    }
    static void TapGuide() {
        // Taps without the half second that Tap waits first, which would carry a guide out of the
        // moment under test.
        Finger::Tap(*Scenes::FindComponent<UIContentGuidePopupView>()->canvasTapToContinue);
        StepFrames(1);
    }
};

TEST_F(GuideTest, StepsFadeInOneByOneThenTheHint) {
    const auto guide = PopupController::CreatePopup<ContentGuideBuddyPopupController>();
    // Each fades in over 0.6 s, after a pause of 0.8 s but for the first.
    const struct {
        float at;
        std::vector<float> alphas;
    } moments[] = {{0.7f, {1, 0, 0, 0}}, {1.35f, {1, 0, 0, 0}}, {2.1f, {1, 1, 0, 0}},
                   {3.5f, {1, 1, 1, 0}}, {4.1f, {1, 1, 1, 0}},  {4.9f, {1, 1, 1, 1}}};
    float now = 0;
    for (const auto& moment : moments) {
        // Steps only the difference from the last moment, such as 0.65 s from 0.7 to 1.35. The
        // steps fade at 0 to 0.6, 1.4 to 2.0 and 2.8 to 3.4 s, and the hint at 4.2 to 4.8 s, so
        // the moments lie just after a fade or just before the next.
        StepSeconds(moment.at - std::exchange(now, moment.at));
        EXPECT_EQ(Alphas(), moment.alphas) << moment.at;
    }
    TapGuide();
    EXPECT_FALSE(guide->IsOpen()) << "once all is shown, one tap closes";
}

TEST_F(GuideTest, ATapInAPauseShowsEverythingAndTheNextCloses) {
    const auto guide = PopupController::CreatePopup<ContentGuideBuddyPopupController>();
    // One second falls in the pause between the first fade, over at 0.6 s, and the second, due at
    // 1.4 s.
    StepSeconds(1);
    TapGuide();
    EXPECT_EQ(Alphas(), std::vector<float>(4, 1));
    // Longer than the whole sequence would have taken, so fades left running after the tap would
    // show up as changed alphas.
    StepSeconds(5);
    EXPECT_TRUE(guide->IsOpen());
    EXPECT_EQ(Alphas(), std::vector<float>(4, 1));
    TapGuide();
    EXPECT_FALSE(guide->IsOpen());
}

TEST_F(GuideTest, AGuideWithoutStepsShowsTheHintAfterThePause) {
    // Replaces the guide's layout before the popup is created, leaving a title and no steps, so
    // the list of alphas holds the hint's alone.
    WriteAsset("resources/UI/Popup/Panel_ContentGuideBuddy.xml", R"(<Guide title="Menu_Buddy"/>)");
    const auto guide = PopupController::CreatePopup<ContentGuideBuddyPopupController>();
    StepSeconds(0.75f);
    EXPECT_EQ(Alphas(), std::vector<float>{0});
    // Brings the time to 1.45 s, just past the 0.8 s pause and the 0.6 s fade. The hint waits out
    // its pause even with no step before it.
    StepSeconds(0.7f);
    EXPECT_EQ(Alphas(), std::vector<float>{1});
    TapGuide();
    EXPECT_FALSE(guide->IsOpen());
}

}  // namespace
}  // namespace Orvane::UI
