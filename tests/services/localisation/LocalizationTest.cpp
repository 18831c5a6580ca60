#include "engine/render/Text.h"
#include "platform/Preferences.h"
#include "services/localisation/LocalizationManager.h"
#include "services/localisation/TextFiltering.h"
#include "services/tables/GameDataCenter.h"
#include "services/tables/TableLoading.h"
#include "support/platform/PlatformTest.h"

namespace Orvane {
namespace {

class LocalizationTest : public PlatformTest {
protected:
    static LocalizationManager& Load() {
        Await(LoadAllDataCenter());
        LocalizationManager::Instance().SettingLocalizationContainer(
            TableLoader<GameDataCenter>::Table()->Localization);
        return LocalizationManager::Instance();
    }
};

TEST_F(LocalizationTest, TextsFollowTheLanguageWhichIsKept) {
    LocalizationManager& manager = Load();
    auto& keyed = Node::Create("keyed").Add<Text>();
    keyed.SetKey("Menu_Home");
    auto& composed = Node::Create("composed").Add<Text>();
    SubscribeLocalizedText(composed, [] { return Localize("Menu_Home") + "!"; });
    EXPECT_EQ(keyed.GetText(), "Home");

    manager.ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(keyed.GetText(), "홈");
    EXPECT_EQ(composed.GetText(), "홈!");

    Restart();
    EXPECT_EQ(Load().GetLanguageCode(), "KO");
    EXPECT_EQ(Load().GetLanguageList().size(), 13u) << "a second title run lists none twice";
}

TEST_F(LocalizationTest, UnknownLanguagesAndKeysHaveStandIns) {
    const LocalizationManager& manager = Load();
    EXPECT_EQ(manager.FilteringLanguage(SystemLanguage::Chinese), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(manager.FilteringLanguage(SystemLanguage::Unknown), SystemLanguage::English);
    EXPECT_EQ(Localize("Nope"), "Localization Id=[Nope] is not exists");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(LocalizationTest, NicknamesAreHeldToTheRulesInOrder) {
    TextFiltering& filter = TextFiltering::Instance();
    filter.RegisterBannedWord("bad");
    using enum GameErrorCode;
    const std::pair<const char*, GameErrorCode> cases[] = {
        {"", NICKNAME_EMPTY},
        {"가", NICKNAME_TOSHORT},
        {"elevenchars", NICKNAME_TOLONG},
        {"me", NICKNAME_SAME},
        {"a b", NICKNAME_INVALID},
        {"가힣", NICKNAME_INVALID},
        {"Sinbad", NICKNAME_BANNED_WORD},
        {"ひーロ_가9一Bad", SUCCESS},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(filter.ValidateNickname(name, "me"), code) << name;
    EXPECT_TRUE(filter.IsOkText("b.ad ba d"));
    EXPECT_EQ(filter.ReplaceBannedWord("Sinbad, bad"), "Sin*, *");
}

}  // namespace
}  // namespace Orvane
