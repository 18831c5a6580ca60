/*
 * Checks how settings assets get from a type to a path, from there to a file, and into a cache.
 * Small types declared here cover the cases: Heir is read from JSON under settings, Dial is a
 * component built from XML under resources, and Nested is refused when loaded. Most tests write
 * files, load through the type and look at the values, the hooks that ran or the errors.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "foundation/config/BrelConfig.h"
#include "foundation/config/BuildSettings.h"
#include "foundation/config/ZombieBehaviour.h"
#include "support/engine/EngineTest.h"

namespace Orvane::Brel {
namespace {

using namespace testing;
using namespace ZombieAssetHelper;
using SettingsAssetsTest = EngineTest;

template <class T>
struct Family : ZombieObject<T> {
    // Blanks are trimmed, backslashes become slashes and the part up to Resources is dropped,
    // which leaves Ads. Heir inherits the folder but not the name, so its path is Ads/Heir.
    static constexpr SettingOf<Family> Setting{" Assets\\Resources\\Ads ", "FamilyName"};

    void OnLoad() override { hooks += "sync"; }
    Task<> OnLoadAsync(Cancellation) override {
        hooks += "async";
        co_return;
    }
    std::string hooks;
};

struct Heir : Family<Heir> {
    int Level = 0;
    ORVANE_DESCRIBE(Heir, Level)
};

struct Nested : Family<Nested> {
    // With Family as the parent type, this folder goes under the parent's, which gives
    // Ads/Deep/Own.
    static constexpr SettingOf<Nested, Family> Setting{"Deep", "Own", false, true};
    ORVANE_DESCRIBE(Nested)
};

struct Dial : ZombieBehaviour<Dial> {
    void Describe(Fields& fields) override;
    int level = 0;
};
ORVANE_COMPONENT(Dial, Component, level)

TEST_F(SettingsAssetsTest, PathsFollowFromTheType) {
    EXPECT_EQ(GetResourcesPath(ZombieAssetType::Of<Heir>()), "Ads/Heir");
    EXPECT_EQ(GetResourcesPath(ZombieAssetType::Of<Nested>()), "Ads/Deep/Own");
    EXPECT_EQ(GetResourcesPath(ZombieAssetType::Of<Dial>(), "x"), "x");
    EXPECT_EQ(GetUserAssetPath(GetAssetPath(ZombieAssetType::Of<Heir>())), "Assets/Resources/Ads/Heir.user.asset");
    EXPECT_THAT([] { Nested::Load(); }, ThrowsMessage<std::logic_error>(StartsWith("Nested type asset is an editor")));

    // The folder has to be called Resources as a whole, so a name that merely ends in it is
    // refused unless a fallback answers.
    EXPECT_THROW(ResolveResourcesFolder("Assets/MyResources"), std::runtime_error);
    const auto hook = FallbackResolveResourcesFolder().Subscribe([](std::string_view) { return "else"; });
    EXPECT_EQ(ResolveResourcesFolder("Assets/MyResources"), "else");
}

TEST_F(SettingsAssetsTest, OnlyAMissingNamedAssetIsRememberedAsMissing) {
    EXPECT_FALSE(Heir::GetOrLoad());
    EXPECT_FALSE(Heir::GetOrLoad("x"));
    WriteAsset("settings/Ads/Heir.json", R"({"Level": 1})");
    WriteAsset("settings/Ads/x.json", "{}");
    // The earlier miss on x is remembered, so its new file stays unseen until ClearCache; a miss
    // without a name is looked up again.
    EXPECT_FALSE(Heir::GetOrLoad("x"));
    EXPECT_EQ(Heir::GetOrLoad()->hooks, "sync");

    // A user file takes precedence over the plain one, but not over the object already in the
    // cache.
    WriteAsset("settings/Ads/Heir.user.json", R"({"Level": 2})");
    EXPECT_EQ(Heir::GetOrLoad()->Level, 1);
    Heir::ClearCache();
    EXPECT_EQ(Heir::GetOrLoad()->Level, 2);
    EXPECT_EQ(GetOrLoad<IZombieAsset>(&ZombieAssetType::Of<Heir>(), "x")->Name(), "x");
    EXPECT_THROW(GetOrLoad<Dial>(&ZombieAssetType::Of<Heir>()), std::invalid_argument);

    WriteAsset("settings/Ads/bad.json", R"({"Level": []})");
    EXPECT_THAT([] { Heir::Load("bad"); }, ThrowsMessage<AssetError>(HasSubstr("Ads/bad.json: Level")));
}

TEST_F(SettingsAssetsTest, AsynchronousLoadsCanBeCancelledAndShareTheCache) {
    WriteAsset("settings/Ads/Heir.json", "{}");
    const Cancellation cancellation;
    auto cancelled = Heir::GetOrLoadAsync("", cancellation);
    cancellation.Cancel();
    EXPECT_THROW(Await(std::move(cancelled)), OperationCanceled);

    const auto asset = Await(Heir::GetOrLoadAsync());
    EXPECT_EQ(asset, Heir::GetOrLoad());
    // An asynchronous load runs its own hook in place of the synchronous one, and taking the
    // object from the cache afterwards runs neither.
    EXPECT_EQ(asset->hooks, "async");
}

TEST_F(SettingsAssetsTest, TheLastFallbackAnswers) {
    std::string asked;
    auto spare = std::make_shared<Heir>();
    // Both handlers are asked; the empty answer of the first does not stand in the way of the
    // last.
    const auto first = Heir::FallbackLoad().Subscribe([&](std::string path) {
        asked = std::move(path);
        return nullptr;
    });
    const auto last = Heir::FallbackLoad().Subscribe([&](const std::string&) { return spare; });
    EXPECT_EQ(Heir::Load(), spare);
    EXPECT_EQ(asked, "Ads/Heir");
}

TEST_F(SettingsAssetsTest, ADestroyedComponentAssetIsLoadedAgain) {
    WriteAsset("resources/Dial.xml", R"(<Dial level="3"/>)");
    const Handle<Dial> first = Dial::GetOrLoad();
    ASSERT_TRUE(first);
    // The cached asset dies with its node, so the next call must notice that and read the file
    // again.
    first->GetNode().Destroy();
    StepFrames();
    EXPECT_EQ(Dial::GetOrLoad()->level, 3);
}

TEST_F(SettingsAssetsTest, TheGameIdComesFromItsAsset) {
    WriteAsset("settings/BrelConfigAsset.json", R"({"_gameId": -4})");
    // The negative id is returned as it stands, though it does not count as having one.
    EXPECT_EQ(BrelConfig::Game::Id(), -4);
    EXPECT_FALSE(BrelConfig::Game::HasId());
}

TEST_F(SettingsAssetsTest, BuildArgumentsTakeOnlyTheTargetsValues) {
    const auto settings = LocalBuildSetting::Load();
    settings->RunInXcodeAs = 1;
    settings->AndroidValues = {{"api", "34"}};
    settings->IosValues = {{"team", "t"}};
    settings->SplashSettings = {{"show", "no"}};
    // Keys get the prefix of their group. The expected ending leaves no room for the iOS team
    // between or after the other two groups.
    EXPECT_THAT(Strings::Join(settings->CreateArguments("AOS"), " "),
                AllOf(StartsWith("-BuildTarget AOS -BuildMode PROD -OutputDir "), HasSubstr("-RunInXcodeAs Debug"),
                      EndsWith("Disabled -ManagedExportCompliance False -aos:api 34 -splash:show no")));
}

}  // namespace
}  // namespace Orvane::Brel
