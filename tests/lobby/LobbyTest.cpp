/*
 * These tests drive the lobby's frame: the pager and its tabs, the mascot's bubble, offers and
 * notices, and the popups for settings, language, nickname and terms. Most set up a player, enter
 * the lobby and read the nodes by name; several popups are opened without a lobby. Effects outside
 * the game, such as opened links and ad consent, are read from what the test platform has
 * recorded. Language, preferences and user data carry over from one entry to the next within a
 * test, which some tests use to show that a thing happens once.
 */
#include <gmock/gmock.h>

#include "analytics/consent/UserAgreementServiceCustomManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "gameplay/shell/Managers.h"
#include "lobby/pager/MenuIndicator.h"
#include "lobby/pager/UIScreenView.h"
#include "lobby/settings/UILanguageChangePopup.h"
#include "lobby/settings/UINicknameChangePopup.h"
#include "lobby/settings/UISettingPopup.h"
#include "lobby/settings/UIUserAgreementPopup.h"
#include "lobby/shop/UIRemoveAdsDoublePackIcon.h"
#include "monetisation/ads/MaxMediation.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/GameDataCenter.h"
#include "support/engine/Finger.h"
#include "support/services/PlayerTest.h"
#include "support/services/TablesTest.h"

namespace Orvane::UI {
namespace {

class LobbyTest : public PlayerTest {
protected:
    void Enter() {
        Scenes::Load("LobbyScene");
        StepFrames(3);
    }
    // The node must exist, as the result of the search is not checked. Shows relies on this too,
    // so asking whether a part is hidden needs the part to be in the scene.
    static Node& Part(std::string_view path) { return *Scenes::Find(path); }
    static bool Shows(std::string_view path) { return Part(path).IsActiveInHierarchy(); }
};

TEST_F(LobbyTest, TheNicknameFieldOpensWithItsCaretOnTheLine) {
    Enter();
    PopupController::CreatePopup<UINicknameChangePopupController>();
    // The popup has finished popping in by now, so the caret is compared with the field's final
    // place.
    StepSeconds(1);
    const auto& field = Scenes::FindComponent<UINicknameChangePopupView>()->inputFieldNickName;
    EXPECT_TRUE(field->IsFocused());
    const Node& box = field->GetNode();
    EXPECT_NEAR(box.Find("caret")->WorldPosition().y, box.ToWorld(box.LocalRect().Center()).y, 1)
        << "a caret placed while the popup popped in must not stay where the popup was";
}

TEST_F(LobbyTest, OnlyTheLastOfTwoSlidesSettles) {
    Enter();
    auto& pager = *Scenes::FindComponent<UIScreenView>();
    std::vector<int> snaps;
    const auto listening = pager.OnSnapScrollIndexEvent.Connect([&](int index) { snaps.push_back(index); });
    EXPECT_FALSE(Shows("UIEndless"));

    // Neither -1 nor 99 is a page, and the home page is already in view, so these three must raise
    // no snap. Only the move to the endless page starts a slide.
    for (const int index : {-1, 99, UIScreenView::HomePage, UIScreenView::EndlessPage}) pager.MoveScreen(index, false);
    // Five frames leave the slide under way, with both pages visible, so the next move interrupts
    // it.
    StepFrames(5);
    EXPECT_TRUE(Shows("UIHome") && Shows("UIEndless"));
    pager.MoveScreen(UIScreenView::HomePage, false);
    StepFrames(60);

    // The snap is reported for each move that was accepted, even for the one that was cut short.
    EXPECT_THAT(snaps, testing::ElementsAre(UIScreenView::EndlessPage, UIScreenView::HomePage));
    // If the interrupted slide still settled, it would leave the endless page showing or the home
    // page off its place.
    EXPECT_FALSE(Shows("UIEndless"));
    EXPECT_NEAR(Part("UIHome").WorldPosition().x, pager.GetNode().WorldPosition().x, 0.01);
}

TEST_F(LobbyTest, APageWithoutItsTemplateStandsInColouredAndItsTabStillLeadsThere) {
    // Two ways of lacking a template: an empty name, and a name for which no template exists. The
    // second is logged as a warning.
    TablesTest::EditRow(&GameDataCenter::LobbyUI, "Shop", [](LobbyUIData& row) { row.PrefabName = ""; });
    TablesTest::EditRow(&GameDataCenter::LobbyUI, "Endless", [](LobbyUIData& row) { row.PrefabName = "UIGone"; });
    Enter();
    EXPECT_TRUE(WasLogged("UIGone", LogLevel::Warning));
    auto& pager = *Scenes::FindComponent<UIScreenView>();
    const Node& content = *pager.GetNode().Find("transContent");
    // A page is made for each row all the same. With one left out, the indices of the later pages
    // would no longer match their tabs.
    ASSERT_EQ(content.Children().size(), Tables().LobbyUI.Count());
    for (const int index : {0, 1}) {
        const Node& page = *content.Children()[index];
        EXPECT_EQ(page.Name(), "test");
        EXPECT_EQ(page.Get<Image>().color.a, 1);
    }
    EXPECT_FALSE(Part("tabEndless").Find("objLock")->IsActive());

    Part("tabEndless").Get<Button>().Click();
    StepSeconds(1);
    EXPECT_EQ(pager.GetScreenIndex(), UIScreenView::EndlessPage);
    // The page is reached by its index, because in place of the template it bears the name "test"
    // and cannot be found as the endless page.
    EXPECT_TRUE(content.Children()[UIScreenView::EndlessPage]->IsActive());
    EXPECT_FALSE(Shows("UIHome"));
    EXPECT_NEAR(content.Children()[UIScreenView::EndlessPage]->WorldPosition().x, pager.GetNode().WorldPosition().x,
                0.01);
}

TEST_F(LobbyTest, ATabPlaysItsUnlockOnceADeviceAtItsOwnLevel) {
    // The stage level, and whether the unlock plays: the tabs open at level 0.
    for (const auto& [stage, unlocks] : {std::pair{1, false}, {0, true}, {0, false}}) {
        GameService::UserData().stageLevel = stage;
        Enter();
        StepSeconds(1);
        EXPECT_FALSE(Part("tabHome").Find("objLock")->IsActive()) << stage;
        EXPECT_EQ(Part("tabHome").Find("objAnimTrigger")->IsActive(), unlocks) << stage;
        EXPECT_EQ(Prefs::GetInt("MenuUnlock_2"), stage == 0) << stage;
    }
}

TEST_F(LobbyTest, ShowsWhatHappenedWhileItWasAway) {
    GameService::UserData().stageLevel = 27;
    GameService::Session().PlayGameMode = EGameMode::DailyChallenge;
    // The red dot is set on the model before the tabs exist, so they must read its value when they
    // are built and not merely wait for a change.
    ModelFactory::CreateOrGet<MenuRedDotModel>()->GetRedDotModel(UIScreenView::EndlessPage).SetValue(true);
    Prefs::SetInt("ZVmanDialog", 3);
    Enter();

    EXPECT_EQ(Part("textLevel").Get<Text>().GetText(), "Level 27");
    EXPECT_TRUE(Part("tabEndless").Find("objRedDot")->IsActive());
    EXPECT_FALSE(Part("tabHome").Find("objRedDot")->IsActive());
    EXPECT_EQ(Part("UIHome").Find("bubble/text")->Get<Text>().Key(), "Bubble_Win_3");

    // The first entry has used up the selector, so the second finds nothing to say.
    Enter();
    EXPECT_FALSE(Part("UIHome").Find("bubble")->IsActive());
}

TEST_F(LobbyTest, TheMascotSpeaksOfTheLastGameOnceAndALostStageHasNoTail) {
    // The selector, whether the bubble shows, its tail, the start of its key, and the selector afterwards.
    const std::tuple<int, bool, bool, std::string_view, int> cases[] = {
        {-1, true, false, "Bubble_Lose_", 0},
        {-2, true, true, "Bubble_Win_Hard_", 0},
        {-3, true, true, "Bubble_Win_Challenge_", 0},
        {-4, true, true, "InfiniteMode_Result_Bubble_case1_", 0},
        {-5, true, true, "InfiniteMode_Result_Bubble_case2_", 0},
        {10, true, true, "Bubble_Win_10", 0},
        {11, false, false, "", 11},
        {-6, false, false, "", -6},
    };
    // A selector with a line is set to 0 once it is shown. One without a line, such as 11 or -6,
    // shows no bubble and is left as it was.
    for (const auto& [selector, shown, tail, key, after] : cases) {
        Prefs::SetInt("ZVmanDialog", selector);
        Enter();
        Node& bubble = *Part("UIHome").Find("bubble");
        EXPECT_EQ(bubble.IsActive(), shown) << selector;
        if (shown) {
            EXPECT_EQ(bubble.Find("tailRt")->IsActive(), tail) << selector;
            EXPECT_TRUE(bubble.Find("text")->Get<Text>().Key().starts_with(key)) << selector;
        }
        EXPECT_EQ(Prefs::GetInt("ZVmanDialog"), after) << selector;
    }
}

TEST_F(LobbyTest, EveryLineOfTheMascotFitsItsBubbleInEveryLanguage) {
    // The bubble has to be showing, so that its text is measured at the size it has in the lobby.
    Prefs::SetInt("ZVmanDialog", 1);
    Enter();
    Text& text = Part("UIHome").Find("bubble/text")->Get<Text>();
    const DataManager& data = Managers::Data();
    std::vector<std::string> keys;
    keys.reserve(data.WinLvDialog.size());
    for (const auto& [level, key] : data.WinLvDialog) keys.push_back(key);
    for (const auto* list :
         {&data.LoseDialog, &data.HardDialog, &data.ChallengeDialog, &data.InfinityBestDialog, &data.InfinityDialog})
        keys.insert(keys.end(), list->begin(), list->end());
    // Guards against empty lists, with which the loops below would pass without measuring
    // anything.
    ASSERT_GE(keys.size(), 25u);
    using enum SystemLanguage;
    for (const SystemLanguage language : {English, Korean, Japanese, ChineseSimplified, ChineseTraditional, German,
                                          Russian, Spanish, Italian, Indonesian, Turkish, Portuguese, French}) {
        LocalizationManager::Instance().ChangeLanguage(language);
        // If the change did not take, the lines would be measured again in the previous language
        // and pass for the wrong reason.
        ASSERT_EQ(LocalizationManager::Instance().GetCurrentLanguage(), language);
        for (const std::string& key : keys) {
            text.SetKey(key);
            EXPECT_FALSE(text.Overflows()) << key << " " << text.PlainText();
            // The text may shrink to fit, but not below three quarters of its set size: at a size
            // of 40, for example, 30 is the least.
            EXPECT_GE(text.FittedFontSize(), 0.75f * text.fontSize) << key << " " << text.PlainText();
        }
    }
}

TEST_F(LobbyTest, TheEndlessPageOffersTheNoAdsPackInItsRightColumnFromItsLevel) {
    // The search stays within the offers of the endless page, since the home page can hold an icon
    // of the same type.
    const auto offered = [] { return Part("UIEndless").Find("offers")->FindInChildren<UIRemoveAdsDoublePackIcon>(); };
    GameService::UserData().stageLevel = 29;
    Enter();
    EXPECT_FALSE(offered());
    GameService::UserData().stageLevel = 30;
    Enter();
    EXPECT_TRUE(offered());
}

TEST_F(LobbyTest, TheEndlessPatternFollowsTheTabThatWasTappedLast) {
    Enter();
    for (const std::string_view tab : {"tabEndless", "tabHome"}) {
        // The tab is really clicked and the page given a second to slide in, because the pattern
        // depends on the tap and not on which page is visible.
        Part(tab).Get<Button>().Click();
        StepSeconds(1);
        EXPECT_EQ(Part("UIEndless").Find("objPattern")->IsActive(), tab == "tabEndless");
    }
}

TEST_F(LobbyTest, TheUpdateNoticeComesOnceAndSetsTheRating) {
    Prefs::SetInt("TempWin", 7);
    Enter();
    EXPECT_TRUE(Scenes::Find("Popup_Update"));
    EXPECT_EQ(ItemController::Amount(EItem::MMR), 16);

    // The second entry follows a restart, so it is the stored data that must remember that the
    // notice was given.
    Restart();
    Enter();
    EXPECT_FALSE(Scenes::Find("Popup_Update"));
}

TEST_F(LobbyTest, ABannerThatLoadsLateStillTakesItsPlaceAtTheTop) {
    Switches().panelAnswer = Platform::PanelAnswer::Player;
    Brel::MaxMediation::InjectDependency();
    // Going offline before entering makes the first attempt to load the banner fail. It can then
    // load only after the lobby has been laid out, which is the case under test.
    SetOnline(false);
    Enter();
    StepSeconds(1);
    SetOnline(true);
    StepSeconds(5);
    EXPECT_GT(Part("BannerAd").Find("strip")->WorldPosition().y, Part("UIHome").WorldPosition().y);
}

TEST_F(LobbyTest, ThePrivacyButtonLetsAEuropeanPlayerWithdrawConsent) {
    Await(UserAgreementServiceCustomManager::Instance().Create());
    Switches().panelAnswer = Platform::PanelAnswer::Player;
    PopupController::CreatePopup<UISettingPopupController>();
    // Without consent there is nothing to withdraw, so the button goes straight to the policy.
    Part("btnPrivacyPolicy").Get<Button>().Click();
    EXPECT_THAT(Recorded().openedUrls, testing::SizeIs(1));

    Service<Platform::IAdNetwork>::Get().SetHasUserConsent(true);
    Part("btnPrivacyPolicy").Get<Button>().Click();
    Part("AdConsent").Find("btnCancel")->Get<Button>().Click();
    StepFrames(2);
    // Still the one link from the first click: with consent given, the button opens the consent
    // panel instead of the policy.
    EXPECT_THAT(Recorded().openedUrls, testing::SizeIs(1));
    EXPECT_EQ(Recorded().adConsent, false);
}

TEST_F(LobbyTest, TheTermsOpenTheirTwoPoliciesIgnoreTheBackKeyAndAreAgreedByOK) {
    Await(UserAgreementServiceCustomManager::Instance().Create());
    auto& consent = UserAgreementServiceCustomManager::Instance();
    // The agreement is cleared first, so that finding it set at the end can come only from the OK
    // button.
    consent.Service()->SetPrivacyPolicyCollectionAgreement(false);
    const auto popup = PopupController::CreatePopup<UIUserAgreementPopupController>();
    // The popup's answer is held as a task while the test taps about, and its state tells whether
    // the popup has been decided.
    Task<bool> answer = popup->AwaitResult();
    StepSeconds(1);

    // Where on the screen the text shows a link, found through the text's own hit test.
    const Text& text = *Part("Popup_TermPolicy").Find("textDesc")->TryGet<Text>();
    // Tries points 4 units apart across the text and returns the first that hits the link, in
    // screen coordinates as a finger needs them. Nothing is returned when no point hits.
    const auto linkAt = [&](std::string_view link) -> std::optional<Vec2> {
        const Rect area = text.GetNode().WorldRect();
        for (float y = area.min.y + 2; y < area.max.y; y += 4)
            for (float x = area.min.x + 2; x < area.max.x; x += 4)
                if (text.LinkAt({x, y}) == link) return Camera::WorldToScreen({x, y});
        return std::nullopt;
    };
    const std::pair<std::string_view, std::string> links[] = {{"terms", consent.GetTermsOfServiceUrl()},
                                                              {"privacy", consent.GetPrivacyPolicyUrl()}};
    for (const auto& [link, url] : links) {
        const std::optional<Vec2> spot = linkAt(link);
        ASSERT_TRUE(spot.has_value()) << link;
        Recorded().openedUrls.clear();
        Finger::Tap(spot.value_or(Vec2{}));
        EXPECT_EQ(Recorded().openedUrls, std::vector{url}) << link;
    }
    const Rect area = text.GetNode().WorldRect();
    // Makes sure that the corner lies outside the links. Otherwise the tap below would not test a
    // tap on plain text.
    ASSERT_FALSE(text.LinkAt(area.min + Vec2{4, 4}));
    Recorded().openedUrls.clear();
    Finger::Tap(Camera::WorldToScreen(area.min + Vec2{4, 4}));
    EXPECT_THAT(Recorded().openedUrls, testing::IsEmpty());

    Input::FeedBack();
    StepFrames(2);
    EXPECT_FALSE(answer.IsDone()) << "the back key does not close the terms";
    // The back key must neither close the popup nor count as agreement, so both the task and the
    // service are asked.
    EXPECT_FALSE(consent.Service()->IsAgreedToPrivacyCollection());

    Part("Popup_TermPolicy").Find("btnOkay")->Get<Button>().Click();
    EXPECT_TRUE(Await(std::move(answer)));
    EXPECT_TRUE(consent.Service()->IsAgreedToPrivacyCollection());
}

TEST_F(LobbyTest, TheLanguagesAreListedOverThePopInInOrderEachInItsOwnWords) {
    PopupController::CreatePopup<UILanguageChangePopupController>();
    // The children are read anew on each call, because the list grows while the frames pass.
    const auto slots = [] { return Part("Popup_SettingLanguage").Find("transContent")->Children(); };
    const LocalizationManager& manager = LocalizationManager::Instance();
    const std::vector<std::string>& codes = manager.GetLanguageList();

    StepFrames(1);
    // The slots are spread over several frames, so after one frame some must still be missing.
    EXPECT_LT(slots().size(), codes.size()) << "all at once would take the first frame too long";

    StepSeconds(0.2f);
    ASSERT_EQ(slots().size(), codes.size());
    for (std::size_t index = 0; index < codes.size(); ++index) {
        const SystemLanguage language = LocalizationManager::GetLanguageCode(codes[index]);
        const auto& slot = slots()[index]->Get<UILanguageChangeSlot>();
        // The description is looked up in the slot's own language and not in the current one, so a
        // player can find a language without reading the one that is set.
        EXPECT_EQ(slot.textLanguage->GetText(), manager.GetLocalizationData(language, "Language_Desc"));
        EXPECT_EQ(slot.objSelected->IsActiveInHierarchy(), language == manager.GetCurrentLanguage()) << codes[index];
    }
    // The last one, made last, switches too.
    slots().back()->Get<UILanguageChangeSlot>().btnClick->Click();
    EXPECT_EQ(manager.GetCurrentLanguage(), LocalizationManager::GetLanguageCode(codes.back()));
    EXPECT_TRUE(slots().back()->Get<UILanguageChangeSlot>().objSelected->IsActiveInHierarchy());
}

TEST_F(LobbyTest, InAGameTheSettingsHideTheAccountButOfferHelp) {
    GameService::Session().PlayingGame = true;
    PopupController::CreatePopup<UISettingPopupController>();
    // Both buttons are still in the popup and merely hidden, since the lookup needs them to exist.
    EXPECT_FALSE(Shows("btnChangeNickname") || Shows("btnPlatformLink"));

    Part("btnHelp").Get<Button>().Click();
    // The words of the body must be joined by %20. A plain space or a plus sign is ruled out, as a
    // mail program may show the plus as it stands, and a stray & would start another field.
    EXPECT_THAT(Recorded().openedUrls,
                testing::ElementsAre(testing::MatchesRegex(R"(mailto:.+@.+\?body=[^ +&]*%20[^ +&]*&subject=[^ +&]+)")));
}

}  // namespace
}  // namespace Orvane::UI
