/*
 * Exercises what lies over a scene: popups, alerts, toasts, touch blocks and the loading cover,
 * and how they share the back key. Open popups and toasts stand on the stack of
 * AndroidBackButtonManager; a press goes to its top, or raises QuitEvent when the stack is empty.
 * A touch block or the loading cover holds the key back before it gets that far. Tests keep the
 * unfinished Task of a popup or fade and step frames to see when it completes, since timing is
 * much of what they check.
 */
#include "engine/core/Assets.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "platform/Preferences.h"
#include "services/common/EnumExtensions.h"
#include "services/loading/LoadingController.h"
#include "services/screens/SystemPopupController.h"
#include "services/screens/ToastMessage.h"
#include "services/screens/TouchBlock.h"
#include "services/sound/SoundPlayer.h"
#include "support/platform/PlatformTest.h"

namespace Orvane {
namespace {

// Opens from whichever Test/Plain asset the test has written, and makes GetView public so that
// tests can press the popup's buttons.
struct PlainPopup : PopupController {
    static constexpr std::string_view PrefabPath = "Test/Plain";
    using PopupController::GetView;
};

class PopupTest : public PlatformTest {
protected:
    // The key is only fed in here; the stepped frame is what handles it.
    static void PressBack() {
        Input::FeedBack();
        StepFrames();
    }
    // Toasts count here as well as popups.
    static int OpenCount() { return AndroidBackButtonManager::Instance().Count(); }
    void LoadAnotherScene() {
        WriteAsset("resources/Scenes/Other.xml", "<Node/>");
        Await(Scenes::LoadAsync("Other"));
    }
};

TEST_F(PopupTest, TheBackKeyClosesFromTheTopAndThenAsksToQuit) {
    int quits = 0;
    const auto listening = AndroidBackButtonManager::Instance().QuitEvent.Connect([&] { ++quits; });
    Task<bool> lower = SystemPopupController::Alert("lower", "", "OK");
    Task<bool> upper = SystemPopupController::Alert("upper", "", "OK");

    // While this is set the back key does nothing, and the press is not saved up: after the reset,
    // one press closes only the upper alert.
    Prefs::SetInt("Tutorialing", 1);
    PressBack();
    EXPECT_EQ(OpenCount(), 2);
    Prefs::SetInt("Tutorialing", 0);

    PressBack();
    // Closing by the back key counts as a refusal, so the task yields false, as Cancel would.
    EXPECT_FALSE(upper.Result());
    EXPECT_FALSE(lower.IsDone());
    PressBack();
    EXPECT_FALSE(lower.Result());
    EXPECT_EQ(quits, 0);
    // The stack is empty by now, so this third press is the first to ask about quitting.
    PressBack();
    EXPECT_EQ(quits, 1);
}

TEST_F(PopupTest, OnlyTheTopOfTheStackHearsTheBackKey) {
    // The override file is enough by itself: no plain Test/Plain asset exists in this test.
    WriteAsset("resources/Test/Plain_override.xml", "<PopupView/>");
    int quits = 0;
    const auto listening = AndroidBackButtonManager::Instance().QuitEvent.Connect([&] { ++quits; });
    const auto bottom = PopupController::CreatePopup<PlainPopup>();
    const auto middle = PopupController::CreatePopup<PlainPopup>();
    const auto top = PopupController::CreatePopup<PlainPopup>();
    Task<bool> bottomAnswer = bottom->AwaitResult();
    Task<bool> middleAnswer = middle->AwaitResult();
    Task<bool> topAnswer = top->AwaitResult();

    // Closed by its own button, a popup leaves the middle of the stack and the top stays where it is.
    middle->GetView().OnClickOk();
    EXPECT_TRUE(middleAnswer.Result());
    EXPECT_EQ(OpenCount(), 2);

    // A blocked top swallows the key, whatever lies below it.
    top->BackButtonStatus = AndroidBackButtonStatus::BlockBackButton;
    PressBack();
    EXPECT_FALSE(topAnswer.IsDone());
    EXPECT_FALSE(bottomAnswer.IsDone());

    // OK leaves the stack at once: the next key goes to the popup below, and the first answer stays.
    top->GetView().OnClickOk();
    PressBack();
    EXPECT_TRUE(topAnswer.Result());
    EXPECT_FALSE(bottomAnswer.Result());
    EXPECT_EQ(quits, 0);

    // A blocked popup alone swallows the key too; with nothing open, each press asks to quit once.
    const auto alone = PopupController::CreatePopup<PlainPopup>();
    alone->BackButtonStatus = AndroidBackButtonStatus::BlockBackButton;
    PressBack();
    EXPECT_TRUE(alone->IsOpen());
    EXPECT_EQ(quits, 0);
    // The block holds back only the key; the popup's own buttons still close it.
    alone->GetView().OnClickCancel();
    PressBack();
    PressBack();
    EXPECT_EQ(quits, 2);
}

// While touches are kept out, so is the back key: neither the popup on top nor the quit question hears it, and the
// press is not kept for later.
TEST_F(PopupTest, TheBackKeyIsKeptOutWithTheTouches) {
    WriteAsset("resources/Test/Plain_override.xml", "<PopupView/>");
    int quits = 0;
    const auto listening = AndroidBackButtonManager::Instance().QuitEvent.Connect([&] { ++quits; });
    const auto popup = PopupController::CreatePopup<PlainPopup>();
    Task<bool> answer = popup->AwaitResult();
    {
        const TouchBlock block;
        PressBack();
        EXPECT_FALSE(answer.IsDone());
    }
    // Frames after the block has gone would reveal a press that had been queued rather than
    // dropped.
    StepFrames(2);
    EXPECT_FALSE(answer.IsDone()) << "the press was dropped";
    PressBack();
    EXPECT_FALSE(answer.Result());
    {
        // The popup is closed and the stack empty, so here it is the quit question that the block
        // must stop.
        const TouchBlock block;
        PressBack();
    }
    EXPECT_EQ(quits, 0);
}

// The loading cover keeps the back key out with the touches, from its fade in to the end of its fade out: what lies
// beneath it, a popup or the quit question, hears nothing until it is gone.
TEST_F(PopupTest, TheBackKeyIsKeptOutWhileTheCoverIsUp) {
    WriteAsset("resources/Test/Plain_override.xml", "<PopupView/>");
    int quits = 0;
    const auto listening = AndroidBackButtonManager::Instance().QuitEvent.Connect([&] { ++quits; });
    LoadingController& loading = LoadingController::Get();
    const auto popup = PopupController::CreatePopup<PlainPopup>();
    Task<bool> answer = popup->AwaitResult();

    // Awaited only after the press, so that the key arrives during the fade in. The next press
    // meets the cover fully up.
    Task<> start = loading.StartLoading(LoadingAlpha::Translucent);
    PressBack();
    Await(std::move(start));
    PressBack();
    Task<> stop = loading.StopLoading();
    // Half a second falls inside the 0.8-second fade out, so the third press still meets the
    // cover.
    StepSeconds(0.5f);
    ASSERT_TRUE(loading.IsLoadingActive()) << "still fading out";
    PressBack();
    EXPECT_FALSE(answer.IsDone());
    Await(std::move(stop));
    PressBack();
    EXPECT_FALSE(answer.Result());

    // With the popup gone, a leaking press would raise QuitEvent; a cover that cannot be seen must
    // hold it back too.
    Await(loading.StartLoading(LoadingAlpha::Invisible));
    PressBack();
    EXPECT_EQ(quits, 0);
    Await(loading.StopLoading());
    PressBack();
    EXPECT_EQ(quits, 1);
}

TEST_F(PopupTest, AnInsistentAlertOnlyTakesOk) {
    // The final false removes the ways to dismiss the alert: the cancel button is hidden, and
    // neither the back key nor a click on the background answers it.
    Task<bool> answer = SystemPopupController::Alert("message", "title", "OK", false);
    auto& view = *Scenes::FindComponent<SystemPopupView>();
    EXPECT_FALSE(view.btnCancel->GetNode().IsActive());
    PressBack();
    view.btnBackground->Click();
    EXPECT_FALSE(answer.IsDone());
    view.btnOkay->Click();
    EXPECT_TRUE(answer.Result());
}

TEST_F(PopupTest, TheFirstAnswerWinsAndTheVariantIsPreferred) {
    // None of the Test/Plain assets has been written yet, and a missing one is an error rather
    // than an empty popup.
    EXPECT_THROW(PopupController::CreatePopup<PlainPopup>(), AssetError);
    // The plain asset has no PopupView, so the view used below can only come from the variant.
    WriteAsset("resources/Test/Plain.xml", "<Node/>");
    WriteAsset("resources/Test/Plain Variant.xml", "<PopupView><with.PopupAction/></PopupView>");
    const auto popup = PopupController::CreatePopup<PlainPopup>();
    Task<bool> answer = popup->AwaitResult();
    popup->GetView().OnClickOk();
    // The popup has already been answered, so this click must not turn true into false.
    popup->GetView().OnClickCancel();
    EXPECT_TRUE(answer.Result());
    // Waiting on a popup that is already closed finishes at once with false; it does not repeat
    // the earlier true.
    EXPECT_FALSE(popup->AwaitResult().Result());
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PopupTest, APopupChosenWhileTheGameRunsOpensByItsType) {
    // Counts its initialisations to show that creating a popup by type runs InitializeInternal
    // exactly once.
    struct Counting : PlainPopup {
        void InitializeInternal() override { ++initialised; }
        int initialised = 0;
    };
    struct NotAPopup : Controller {};
    WriteAsset("resources/Test/Plain.xml", "<PopupView/>");
    // Creation by type works only for registered types; the same call succeeds after Register
    // below.
    EXPECT_THROW(PopupController::CreatePopup(typeid(Counting)), std::invalid_argument) << "not registered";
    PopupController::Register<Counting>();
    ControllerFactory::Register<NotAPopup>();
    // Registered, yet not a popup: the factory answers with null instead of throwing.
    EXPECT_EQ(ControllerFactory::Create(typeid(NotAPopup)), nullptr);

    const auto popup = std::dynamic_pointer_cast<Counting>(PopupController::CreatePopup(typeid(Counting)));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->initialised, 1);
    // The factory makes a new object per call, so two popups of one type do not share state.
    EXPECT_NE(popup, ControllerFactory::Create(typeid(Counting)));
    Task<bool> answer = popup->AwaitResult();
    popup->GetView().OnClickOk();
    EXPECT_TRUE(answer.Result());

    int ended = 0;
    Signal<> signal;
    // Ties the connection to the popup, so that UnsubscribeAll ends it: the second Raise leaves
    // the count at 1.
    AddTo(signal.Connect([&] { ++ended; }), popup.get());
    signal.Raise();
    EXPECT_EQ(ended, 1);
    popup->UnsubscribeAll();
    signal.Raise();
    EXPECT_EQ(ended, 1);
    // A connection without an owner could not be ended that way, so a null owner is refused.
    EXPECT_THROW(AddTo(signal.Connect([] {}), nullptr), std::invalid_argument);
}

TEST(EnumExtensionsTest, GivesTheValueOrRefusesOneThatDoesNotFit) {
    // Big is 2^40, far past the int32 limit of 2147483647. Cutting it to its low 32 bits would
    // give 0 without any sign of trouble, so the conversion must throw; Small shows that negative
    // values pass.
    enum class Wide : std::int64_t { Small = -7, Big = 1LL << 40 };
    EXPECT_EQ(EnumExtensions::ToInt32(Wide::Small), -7);
    EXPECT_EQ(EnumExtensions::ToInt32(GameErrorCode::NOT_ENOUGH_MONEY), 10002);
    EXPECT_THROW(EnumExtensions::ToInt32(Wide::Big), std::overflow_error);
    EXPECT_TRUE(EnumExtensions::Ok(GameErrorCode::SUCCESS));
    EXPECT_FALSE(EnumExtensions::Ok(GameErrorCode::NOT_ENOUGH_MONEY));
}

TEST_F(PopupTest, ASceneChangeCancelsPopupsLiftsBlocksAndSparesToasts) {
    Task<bool> answer = SystemPopupController::Alert("message", "title", "OK");
    ToastMessage::Message("toast");
    const TouchBlock block;
    EXPECT_TRUE(TouchBlock::IsBlocked());

    LoadAnotherScene();
    // Whoever waits on the alert gets an exception, not a false that could be taken for the
    // player's refusal.
    EXPECT_THROW(answer.Result(), OperationCanceled);
    // The block object is still in scope; the scene change lifts its effect all the same.
    EXPECT_FALSE(TouchBlock::IsBlocked());
    // The one entry left is the toast, which goes by its own two-second limit.
    EXPECT_EQ(OpenCount(), 1);
    StepSeconds(2.5f);
    EXPECT_EQ(OpenCount(), 0);
}

TEST_F(PopupTest, AToastWithoutAnAnimatorStaysTwoSecondsOfGameTimeAndMayBeQuiet) {
    // This asset has no animator, so the toast's lifetime comes from the two-second wait. Its
    // sound player lets the loop check that a quiet toast loses that component.
    WriteAsset("resources/UI/Popup/Panel_ToastMessage.xml", R"(<Canvas sortingLayer="Overlay"><with.PopupView/>
        <with.SoundPlayer clipName="ui_toast" triggers="WhenStarted"/><Text name="textTitle"/></Canvas>)");
    for (const bool sound : {true, false}) {
        ToastMessage::Message("message", sound);
        const auto* view = Scenes::FindComponent<PopupView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->textTitle->GetText(), "message");
        EXPECT_EQ(view->GetNode().TryGet<SoundPlayer>() != nullptr, sound);
        {
            // Three seconds pass with game time stopped, longer than the toast's life, and none of
            // them may count.
            const TimeStop stop;
            StepSeconds(3);
            EXPECT_EQ(OpenCount(), 1) << "game time stands still";
        }
        // 1.9 seconds is just short of the limit of 2, and the further 0.2 passes it.
        StepSeconds(1.9f);
        EXPECT_EQ(OpenCount(), 1);
        StepSeconds(0.2f);
        EXPECT_EQ(OpenCount(), 0);
    }
}

TEST_F(PopupTest, TheCoverFadesOnRealTimeAndOutlivesItsCaller) {
    // Holds for the whole test, so a fade that ran on game time would never finish.
    const TimeStop stop;
    LoadingController& loading = LoadingController::Get();
    {
        // The scope ends at once, while the cover has barely begun to fade in. The cover must
        // finish both fades by itself, and the scene change below must not cut them short.
        const LoadingScope cover(LoadingAlpha::None);
    }
    LoadAnotherScene();
    // The fades take 0.4 + 0.8 = 1.2 seconds: at 1.1 the cover is still up, and at 1.35 it is
    // gone.
    StepSeconds(1.1f);
    EXPECT_TRUE(loading.IsLoadingActive()) << "it fades in for 0.4 s, then out for 0.8 s";
    StepSeconds(0.25f);
    EXPECT_FALSE(loading.IsLoadingActive());

    // The frame measure leaves out what the opaque cover hides, and only that.
    FrameProfile::SetEnabled(true);
    // Profiling is a global switch, so it is turned off again however the test ends.
    const ScopeExit measured([] { FrameProfile::SetEnabled(false); });
    const auto covered = [] {
        FrameProfile::BeginFrame();
        return FrameProfile::EndFrame().covered;
    };
    Task<> start = loading.StartLoading(LoadingAlpha::Block);
    // Three frames are too few for the 0.4-second fade in, so the stop hits a cover that is not
    // yet opaque. Passing true skips the fade out, and the stop is done on return.
    StepFrames(3);
    EXPECT_TRUE(loading.StopLoading(true).IsDone());
    EXPECT_FALSE(loading.IsLoadingActive());
    // The interrupted start must still finish, or whoever awaits it would hang.
    Await(std::move(start));
    EXPECT_FALSE(covered()) << "a cover taken down while it faded in hides nothing";

    Await(loading.StartLoading(LoadingAlpha::Block));
    EXPECT_TRUE(covered());
    Await(loading.StopLoading());
    EXPECT_FALSE(covered());
}

TEST_F(PopupTest, EachCoverShowsItsPanelOrTheOneThatStandsInForIt) {
    LoadingController& loading = LoadingController::Get();
    loading.SetBackgroundAlpha(LoadingAlpha::Block);
    auto* view = Scenes::FindComponent<LoadingView>();
    ASSERT_NE(view, nullptr);
    // Lists every active panel, so the comparison below also fails if a second panel stays on.
    const auto shown = [view] {
        std::vector<LoadingAlpha> kinds;
        for (const LoadingPanel* panel : view->GetNode().FindAllInChildren<LoadingPanel>())
            if (panel->GetNode().IsActive()) kinds.push_back(panel->loadingType);
        return kinds;
    };
    // The game's cover has a Block and a Translucent panel, in that order.
    const std::pair<LoadingAlpha, LoadingAlpha> cases[] = {{LoadingAlpha::Block, LoadingAlpha::Block},
                                                           {LoadingAlpha::None, LoadingAlpha::Translucent},
                                                           {LoadingAlpha::Translucent, LoadingAlpha::Translucent},
                                                           {LoadingAlpha::Invisible, LoadingAlpha::Block}};
    for (const auto& [asked, panel] : cases) {
        loading.SetBackgroundAlpha(asked);
        EXPECT_EQ(shown(), std::vector{panel}) << static_cast<int>(asked);
    }

    // Unseen, yet it takes every touch until its stop has faded it out, from nothing, over 0.8 s.
    Await(loading.StartLoading(LoadingAlpha::Invisible));
    EXPECT_EQ(view->GetNode().Get<CanvasGroup>().alpha, 0);
    // The hit may be a node deep inside the cover, so the loop climbs its parents until it meets
    // the cover or runs out, which leaves null.
    const Node* hit = Pointer::HitTest(Pointer::ScreenRectOf(view->GetNode()).Center());
    while (hit && hit != &view->GetNode()) hit = hit->Parent();
    EXPECT_TRUE(hit);

    // A scene that brings a cover of its own leaves this one as it is.
    const Handle<LoadingView> copy = Template::Load("UI/Loading").Instantiate<LoadingView>();
    StepFrames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Scenes::FindComponent<LoadingView>(), view);
    EXPECT_TRUE(loading.IsLoadingActive());

    // Who waits for the cover to go waits for a stop, and then for its fade.
    Task<> gone = loading.AwaitStopLoadingProcessing();
    // Time alone does not end the wait: no stop has been asked for yet.
    StepSeconds(1);
    EXPECT_FALSE(gone.IsDone());
    Task<> stop = loading.StopLoading();
    // 0.7 seconds is short of the 0.8-second fade; the next 0.15 completes it, and with it both
    // tasks.
    StepSeconds(0.7f);
    EXPECT_TRUE(loading.IsLoadingActive());
    EXPECT_FALSE(gone.IsDone());
    StepSeconds(0.15f);
    EXPECT_TRUE(stop.IsDone());
    EXPECT_TRUE(gone.IsDone());
    EXPECT_FALSE(loading.IsLoadingActive());
}

TEST_F(PopupTest, WhatOpensWhileAScreenLiesOverEverySceneOpensAboveIt) {
    WriteAsset("resources/Test/Plain.xml",
               R"(<Canvas sortingLayer="Popup"><with.PopupView/><Image anchor="fill"/></Canvas>)");
    WriteAsset("resources/Test/Cover.xml",
               R"(<Canvas sortingLayer="Overlay" sortingOrder="20"><Image anchor="fill"/></Canvas>)");
    // The popup's image fills the screen, so a hit at the centre belongs to that image only when
    // nothing lies above it.
    const auto hits = [](const PlainPopup& popup) {
        const Node* hit = Pointer::HitTest(Screen::Size() / 2);
        return hit && hit->Parent() == &popup.GetView().GetNode();
    };
    auto& splash = Template::Load("Test/Cover").Instantiate<Canvas>();
    auto& title = Template::Load("Test/Cover").Instantiate<Canvas>();
    // Lower than the splash's 20, so the popup has to clear two covers of different heights.
    title.sortingOrder = 10;
    // Both covers are named before the popup is created; its prefab asks only for the Popup layer.
    PopupController::OpenAbove(splash);
    PopupController::OpenAbove(title);
    const auto popup = PopupController::CreatePopup<PlainPopup>();
    StepFrames();
    EXPECT_TRUE(hits(*popup));

    // Losing one cover must not drop the popup back while the other still fills the screen.
    splash.GetNode().Destroy();
    StepFrames();
    EXPECT_TRUE(hits(*popup)) << "the title is still there";
    title.GetNode().Destroy();
    StepFrames();
    EXPECT_TRUE(hits(*popup));
    // Once both covers are gone, the popup is on the layer its prefab names, so being raised
    // leaves no trace.
    EXPECT_EQ(popup->GetView().GetNode().Get<Canvas>().sortingLayer, SortingLayer::Popup);
}

}  // namespace
}  // namespace Orvane
