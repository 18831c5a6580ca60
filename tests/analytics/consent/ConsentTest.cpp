/*
 * Checks how the user agreement document is fetched, cached and refused, how the player's
 * decisions are stored, and how the popup collects them. The simulated server answers with the
 * shipped document, which a test can alter in one place through Serve. Restart begins a new run,
 * so what is read after it comes from storage, the server or the shipped copy, not from memory.
 * The screens must be initialised before their manager or its parts are used.
 */
#include <gmock/gmock.h>

#include "analytics/consent/UserAgreementManager.h"
#include "analytics/consent/UserAgreementPopup.h"
#include "analytics/consent/UserAgreementServiceCustomManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"
#include "platform/Preferences.h"
#include "platform/Web.h"
#include "support/engine/Finger.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Brel {
namespace {

using namespace testing;

// Used in two roles: as the text Serve alters for the server's reply, and as the copy the game
// falls back on offline.
constexpr const char* Shipped = "resources/UserAgreement/userAgreementContentFallback.json";

class ConsentTest : public PlatformTest {
protected:
    static UserAgreementServiceCustomManager& Game() { return UserAgreementServiceCustomManager::Instance(); }

    /// Has the server answer with the shipped document, changed in one place.
    void Serve(std::string_view from, std::string_view to) {
        const std::string url = Service<Platform::IWeb>::Get().PolicyAddress() + "/1/prod/userAgreementConfig.json";
        Switches().webReplies[url] = {.body = Strings::Replace(Assets::Read(Shipped), from, to)};
    }

    static Task<> InitializeScreens() {
        return UserAgreementManager::InitializeAsync(std::make_shared<LocalizationService>());
    }
    // The name must exist below the manager's node, since the result of the search is dereferenced
    // untested.
    static Node& Part(std::string_view name) { return *UserAgreementManager::Instance().GetNode().Find(name); }
};

TEST_F(ConsentTest, TheDocumentIsCachedAndAMalformedOneReplacesNothing) {
    const UserAgreementContentRepository repository(1);
    const auto fresh = Await(repository.GetOrFetchUserAgreementContentAsync());
    EXPECT_FALSE(fresh.IsFromCache());
    // Gives the document a policy type that the parser does not accept, while its JSON stays well
    // formed.
    Serve("privacy-policy", "cookie-policy");
    EXPECT_THROW(Await(repository.GetOrFetchUserAgreementContentAsync()), JsonError);

    Switches().webReplies.clear();
    Restart();
    const auto cached = Await(repository.GetOrFetchUserAgreementContentAsync());
    EXPECT_TRUE(cached.IsFromCache());
    // The same text as the first fetch shows that the refused document did not overwrite the
    // cached one.
    EXPECT_EQ(cached.ToJsonString(), fresh.ToJsonString());
}

TEST_F(ConsentTest, AHugeDocumentIsRefusedAndLeavesThePreferencesLoadable) {
    const UserAgreementContentRepository repository(1);
    const auto fresh = Await(repository.GetOrFetchUserAgreementContentAsync());
    Prefs::SetInt("kept", 7);
    // Larger than the preferences may be, once cached in them.
    Serve("Terms of Service (required)", std::string(5 << 20, 'x'));
    EXPECT_THROW(Await(repository.GetOrFetchUserAgreementContentAsync()), std::runtime_error);

    Switches().webReplies.clear();
    Restart();
    // A value written before the refusal must survive the restart, which shows that the stored
    // preferences can still be read.
    EXPECT_EQ(Prefs::GetInt("kept"), 7);
    const auto cached = Await(repository.GetOrFetchUserAgreementContentAsync());
    EXPECT_TRUE(cached.IsFromCache());
    EXPECT_EQ(cached.ToJsonString(), fresh.ToJsonString());
}

TEST_F(ConsentTest, ARunMakesOneServiceAndAFailedStartLeavesTheAddressesEmpty) {
    const std::string shipped = Assets::Read(Shipped);
    SetOnline(false);
    // With the server out of reach and the shipped copy unreadable, no source is left and the
    // creation fails. The service object exists all the same.
    WriteAsset(Shipped, "damaged");
    EXPECT_THROW(Await(Game().Create()), JsonError);
    UserAgreementService* const made = Game().Service();
    ASSERT_NE(made, nullptr);
    WriteAsset(Shipped, shipped);
    SetOnline(true);
    // Both sources work again by now, yet the second call keeps the same service, leaves the
    // addresses empty and sends no request: the count stays at 1 until the next run.
    Await(Game().Create());
    EXPECT_EQ(Game().Service(), made);
    EXPECT_EQ(Game().GetPrivacyPolicyUrl(), "");
    EXPECT_EQ(Game().GetTermsOfServiceUrl(), "");
    EXPECT_THAT(Recorded().webRequests, SizeIs(1));

    // The next run, offline, is served by the shipped copy; two calls at once ask the server once.
    SetOnline(false);
    Restart();
    // Both calls are started before either is awaited, so they overlap. The total rises from 1 to
    // 2, one request for the pair.
    Task<> first = Game().Create();
    Task<> second = Game().Create();
    Await(std::move(first));
    Await(std::move(second));
    EXPECT_THAT(Recorded().webRequests, SizeIs(2));
    EXPECT_THAT(Game().GetPrivacyPolicyUrl(), EndsWith("/en/privacy-policy"));
    EXPECT_THAT(Game().GetTermsOfServiceUrl(), EndsWith("/en/terms-of-service"));
}

TEST_F(ConsentTest, TheFirstPolicyOfATypeGivesItsAddress) {
    // Makes both policies claim the privacy type. The one listed first, whose page is the terms,
    // wins, and nothing is left to supply the terms address.
    Serve(R"("userAgreementType": "terms-of-service")", R"("userAgreementType": "privacy-policy")");
    Await(Game().Create());
    EXPECT_THAT(Game().GetPrivacyPolicyUrl(), EndsWith("/en/terms-of-service"));
    EXPECT_EQ(Game().GetTermsOfServiceUrl(), "");
}

TEST_F(ConsentTest, OnlyAKoreanDeviceIsAnsweredInKorean) {
    struct Case {
        std::string region, language, country, code;
    };
    // The third device speaks Korean but has no region and is answered in English, so the language
    // alone does not decide. The two codes differ in kind: the country code is compared first, the
    // localisation code second.
    for (const auto& [region, language, country, code] : std::vector<Case>{
             {"KR", "ko", "kr", "kr"}, {"US", "en", "en", "en"}, {"", "ko", "en", "en"}, {"DE", "de", "en", "en"}}) {
        options.locale.region = region;
        options.locale.language = language;
        Restart();
        const LocalizationService localization;
        EXPECT_EQ(localization.GetCountryCode(), country) << region;
        EXPECT_EQ(localization.GetLocalizationCode(), code) << language;
    }
}

TEST_F(ConsentTest, DecisionsAreKeptAnnouncedWhenTheyFlipAndForgottenOnRequest) {
    Await(Game().Create());
    std::vector<bool> announced;
    const auto watch = UserAgreementService::ChangedPrivacyCollectionAgreement().Connect(
        [&](bool agreed) { announced.push_back(agreed); });
    // The decision starts as false, so the first call changes nothing, the second flips it and the
    // third repeats it. One announcement is left.
    for (const bool agreed : {false, true, true}) Game().Service()->SetPrivacyPolicyCollectionAgreement(agreed);
    EXPECT_THAT(announced, ElementsAre(true));

    RestartAfterPowerCut();
    Await(Game().Create());
    UserAgreementService& service = *Game().Service();
    EXPECT_TRUE(service.IsAgreedToPrivacyCollection());
    // Agreeing to the privacy policy does not cover the other compulsory one.
    EXPECT_FALSE(service.IsAgreedToCompulsoryPolicies());
    service.ClearAll();
    // Storing another decision after the clearing must not bring the forgotten one back.
    service.SetPushNotiAgreement(true);
    EXPECT_FALSE(service.IsAgreedToPrivacyCollection());
}

TEST_F(ConsentTest, ThePopupLetsThePlayerOnOnlyWithEveryCompulsoryPolicy) {
    Pointer::Start();
    EXPECT_THROW(UserAgreementManager::Instance(), std::logic_error);
    Await(InitializeScreens());
    UserAgreementManager& manager = UserAgreementManager::Instance();
    Task<> shown = manager.ShowPopupAsync();
    // Gives the popup time to open before its toggles are looked up and tapped.
    StepSeconds(1);
    const auto toggles = Part("content").FindAllInChildren<Toggle>();
    Finger::Tap(*toggles.at(0));
    Finger::Tap(Part("continueButton"));
    // With one of the two compulsory policies ticked, the continue button does not close the
    // popup. The second tick makes it work, and the notifications stay declined.
    EXPECT_FALSE(shown.IsDone());
    Finger::Tap(*toggles.at(1));
    EXPECT_FALSE(Part("toast").IsActive());
    Finger::Tap(Part("continueButton"));
    Await(std::move(shown));
    EXPECT_TRUE(manager.Service().IsAgreedToCompulsoryPolicies());
    EXPECT_FALSE(manager.Service().IsAgreedToPushNoti());

    const Cancellation cancellation;
    shown = manager.ShowPopupAsync(cancellation);
    cancellation.Cancel();
    EXPECT_THROW(Await(std::move(shown)), OperationCanceled);
    // A cancelled popup must also take its curtain away, or the screen would stay covered.
    EXPECT_FALSE(Part("curtain").IsActive());

    shown = manager.ShowPopupAsync();
    StepSeconds(1);
    // This button agrees to everything and closes the popup by itself, without a tap on continue.
    Finger::Tap(Part("allAgreeButton"));
    Await(std::move(shown));
    EXPECT_TRUE(manager.Service().IsAgreedToPushNoti());
    EXPECT_THAT(Part("messageUi").Get<Text>().GetText(), StartsWith("Agreed: Notifications (optional)\n2026-03-04"));
    EXPECT_TRUE(StepUntil([] { return !Part("toast").IsActive(); }, 3));
}

// A font name holding a path is refused when the screens load, and the failed start does not count
// as initialised.
TEST_F(ConsentTest, ADownloadedFontNameCannotLeaveItsFolder) {
    Serve("\"Latin\"", "\"../Font/Latin\"");
    EXPECT_THROW(Await(InitializeScreens()), AssetError);
    EXPECT_FALSE(UserAgreementManager::IsInitialized());
}

}  // namespace
}  // namespace Orvane::Brel
