/*
 * Checks the texts of the game in its languages, the written form of countdowns, and the rules for
 * nicknames. The tables are loaded first, since texts and shipped banned words come from them. The
 * language manager and the text filter are single instances, which the tests change and then
 * question.
 */
#include "engine/render/Text.h"
#include "platform/Preferences.h"
#include "services/common/TimeExtensions.h"
#include "services/localisation/LocalizationManager.h"
#include "services/localisation/TextFiltering.h"
#include "services/tables/GameDataCenter.h"
#include "services/tables/TableLoading.h"
#include "support/platform/PlatformTest.h"

namespace Orvane {
namespace {

class LocalizationTest : public PlatformTest {
protected:
    // The tables must be there before the container is handed over. It can be called again, as
    // after a restart, which runs the same steps as the title does.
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
    // A text put together in code has no key to follow, so it hands over a function that is run
    // again when the language changes.
    SubscribeLocalizedText(composed, [] { return Localize("Menu_Home") + "!"; });
    EXPECT_EQ(keyed.GetText(), "Home");

    manager.ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(keyed.GetText(), "홈");
    EXPECT_EQ(composed.GetText(), "홈!");

    Restart();
    // The restart drops what was in memory, so the Korean code can come only from what was kept.
    EXPECT_EQ(Load().GetLanguageCode(), "KO");
    EXPECT_EQ(Load().GetLanguageList().size(), 13u) << "a second title run lists none twice";
}

TEST_F(LocalizationTest, UnknownLanguagesAndKeysHaveStandIns) {
    const LocalizationManager& manager = Load();
    EXPECT_EQ(manager.FilteringLanguage(SystemLanguage::Chinese), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(manager.FilteringLanguage(SystemLanguage::Unknown), SystemLanguage::English);
    // A missing key yields a visible text with the key in it, and leaves one fault to be
    // collected.
    EXPECT_EQ(Localize("Nope"), "Localization Id=[Nope] is not exists");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(LocalizationTest, CountdownsAreWrittenInTheLanguage) {
    LocalizationManager& manager = Load();
    // Smaller units are dropped, not rounded. 93784 s is 1 d 2 h 3 m 4 s, so two units give "1d
    // 2h" and three add "3m". Below an hour both forms show minutes and seconds, and a negative
    // time becomes a dash.
    const std::tuple<SystemLanguage, int, const char*, const char*> cases[] = {
        {SystemLanguage::English, 93784, "1d 2h", "1d 2h 3m"},
        {SystemLanguage::English, 3661, "1h 1m", "1h 1m 1s"},
        {SystemLanguage::English, 3599, "59m 59s", "59m 59s"},
        {SystemLanguage::English, 0, "0m 0s", "0m 0s"},
        {SystemLanguage::English, -1, " - ", " - "},
        {SystemLanguage::Korean, 93784, "1일 2시간", "1일 2시간 3분"},
        {SystemLanguage::Japanese, 3661, "1時間1分", "1時間1分1秒"},
        {SystemLanguage::Russian, 3599, "59м 59с", "59м 59с"},
        {SystemLanguage::French, -1, " - ", " - "},
    };
    for (const auto& [language, seconds, two, three] : cases) {
        manager.ChangeLanguage(language);
        EXPECT_EQ(TimeExtensions::ToTimeStringTwo(TimeSpan::FromSeconds(seconds)), two) << seconds;
        EXPECT_EQ(TimeExtensions::ToTimeStringThree(TimeSpan::FromSeconds(seconds)), three) << seconds;
    }
}

TEST_F(LocalizationTest, NicknamesAreHeldToTheRulesInOrder) {
    TextFiltering& filter = TextFiltering::Instance();
    filter.RegisterBannedWord("bad");
    using enum GameErrorCode;
    // Length is counted in letters, not bytes: one Korean letter takes three bytes and is still
    // too short. The last name holds ten letters and passes, since "Bad" is not the registered
    // "bad".
    const std::pair<const char*, GameErrorCode> cases[] = {
        {"", NICKNAME_EMPTY},
        {"가", NICKNAME_TOSHORT},
        {"elevenchars", NICKNAME_TOLONG},
        {"me", NICKNAME_SAME},
        {"a b", NICKNAME_INVALID},
        {"가힣", NICKNAME_INVALID},
        // The ends of each allowed range, and the characters just past them.
        {"가힇ぁゔァヴ", SUCCESS},
        {"ー々〆〤一龥", SUCCESS},
        {"abゕ", NICKNAME_INVALID},
        {"abヵ", NICKNAME_INVALID},
        {"ab龦", NICKNAME_INVALID},
        {"ab〇", NICKNAME_INVALID},
        {"Sinbad", NICKNAME_BANNED_WORD},
        {"ひーロ_가9一Bad", SUCCESS},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(filter.ValidateNickname(name, "me"), code) << name;
    // A word broken up by a dot or a space does not count as banned.
    EXPECT_TRUE(filter.IsOkText("b.ad ba d"));
    // The whole word becomes a single star, inside a longer word as well.
    EXPECT_EQ(filter.ReplaceBannedWord("Sinbad, bad"), "Sin*, *");
}

TEST_F(LocalizationTest, TheShippedBannedWordsRefuseRudeNicknamesButNotTheirNeighbours) {
    Await(LoadAllDataCenter());
    TextFiltering& filter = TextFiltering::Instance();
    filter.RegisterBannedWordTableData(TableLoader<GameDataCenter>::Table()->BannedWord);
    // The banned words are found inside longer names, in several scripts.
    for (const char* rude : {"xFuckx", "BigFUCK", "shithead", "Scheisser", "cazzone", "개새끼야", "ちんこ丸", "傻逼王"})
        EXPECT_EQ(filter.ValidateNickname(rude, "me"), GameErrorCode::NICKNAME_BANNED_WORD) << rude;
    // Ordinary words that resemble or contain something rude must stay usable.
    for (const char* clean : {"Assassin", "Computador", "shi_take", "Basement", "씨앗", "しねま", "操作员", "Puttan"})
        EXPECT_EQ(filter.ValidateNickname(clean, "me"), GameErrorCode::SUCCESS) << clean;
}

}  // namespace
}  // namespace Orvane
