/*
 * Checks how a text is measured, broken into lines, fitted to its box, read for tags, translated
 * and drawn. The tests build their texts from markup through Make, then compare measurements with
 * one another or with the box. The final test looks at the pixels of a screenshot instead.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Text.h"
#include "engine/scene/Input.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

class TextTest : public EngineTest {
protected:
    static Text& Make(std::string_view attributes, std::string_view words = "") {
        // The words go in through SetText and not the markup, so tags in them need no XML
        // escaping. Without words SetText is skipped, since it would cut a text loose from its
        // key.
        auto& text = Template::Parse(fmt::format("<Text {}/>", attributes)).Instantiate<Text>();
        if (!words.empty()) text.SetText(words);
        return text;
    }
    static int LinesOf(const Text& text) {
        // Dividing by the fitted size keeps the count right after shrinking: two lines at size 30
        // are 2 * 30 * lineHeight high, which gives 2.
        return static_cast<int>(std::lround(text.TextBounds().Height() / text.FittedFontSize() / text.lineHeight));
    }
};

TEST_F(TextTest, EveryScriptHasGlyphsAndAMissingOneIsAFaultOnlyInTheGamesOwnTexts) {
    for (const char* words :
         {"Größe İşğ ção œ", "Привет ё", "안녕하세요", "こんにちは 設定", "简体设置", "繁體設定", "★ ∞ × ♥ ✓ …"})
        EXPECT_GT(Make("", words).PreferredWidth(), 100) << words;
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());

    // What a player types is drawn with a question mark, as ordinary input.
    EXPECT_FLOAT_EQ(Make(R"(playersText="true")", "a\U0010FFF0").PreferredWidth(), Make("", "a?").PreferredWidth());
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    // The character stands here three times in two texts, yet one fault is expected, so repeats
    // must be merged. The player's text above must not have used up that report.
    Make("", "\U0010FFF0\U0010FFF0").PreferredWidth();
    Make("", "\U0010FFF0").PreferredWidth();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("U+10FFF0")));
}

TEST_F(TextTest, LinesBreakWhereTheLanguageAllows) {
    // The box holds five ideographs. The character named is the first of the second line.
    for (const auto& [words, first] : {std::pair{"Break the blocks", 10},
                                       {"一二三四五六七", 5},
                                       {"一二三四五。六", 4},
                                       {"가나다 라마바사", 4},
                                       {"a\nb", 2}}) {
        const Text& text = Make(R"(size="205 0" align="left" shrink="false")", words);
        EXPECT_EQ(LinesOf(text), 2) << words;
        // With left alignment, equal carets mean that the character begins a line. A full stop may
        // not do so, hence the stop at index 5 takes the ideograph before it along and the line
        // starts at 4.
        EXPECT_EQ(text.CaretX(first), text.CaretX(0)) << words;
    }
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndKnowsWhenThatIsNotEnough) {
    Text& text = Make(R"(size="200 200")", "Einstellungen");
    EXPECT_EQ(LinesOf(text), 1);
    EXPECT_NEAR(text.TextBounds().Width(), 199, 1.2f);
    EXPECT_FALSE(text.Overflows());

    // Shrinking has a limit, and past it Overflows must report that the word does not fit.
    text.GetNode().SetSize({40, 20});
    EXPECT_TRUE(text.Overflows());

    text.SetText("Two words");
    // The width is set first so that PreferredHeight is asked at the final width. A box of exactly
    // the preferred size must not cause shrinking or a second line.
    text.GetNode().SetSize({text.PreferredWidth(), 0});
    text.GetNode().SetSize({text.PreferredWidth(), text.PreferredHeight()});
    EXPECT_EQ(text.FittedFontSize(), text.fontSize);
    EXPECT_EQ(LinesOf(text), 1);
}

TEST_F(TextTest, TagsAreReadAndAnythingElseIsShown) {
    for (const auto& [written, read] :
         {std::pair<std::string, std::string>{"<color=#6B8E23>a</color><color=cyan><b>b</b><br>c", "ab\nc"},
          {"1 < 2 <size=80%>> 0</size></size>", "1 < 2 > 0"},
          {"<what> <size=1e9> <color=no> <", "<what> <size=1e9> <color=no> <"},
          {Text::Escape("<b><lt>x"), "<b><lt>x"}})
        EXPECT_EQ(Make("", written).PlainText(), read);
    EXPECT_FLOAT_EQ(Make("", "<size=80>AB").PreferredWidth(), 2 * Make("", "AB").PreferredWidth());
}

TEST_F(TextTest, LinksAreFoundUnderTheFinger) {
    // LinkAt has to undo both the move and the scale. Indexes count shown characters, not tags:
    // the link covers 4 to 8, and 9 is the space after it.
    const Text& text = Make(R"(pos="100 50" scale="2")", R"(See <link="terms">terms</link> here)");
    const auto linkAt = [&](int character, float y) {
        return text.LinkAt(text.GetNode().ToWorld({text.CaretX(character) + 1, y}));
    };
    EXPECT_EQ(linkAt(4, 0), "terms");
    EXPECT_EQ(linkAt(2, 0), std::nullopt);
    EXPECT_EQ(linkAt(9, 0), std::nullopt);
    EXPECT_EQ(linkAt(4, 30), std::nullopt);
}

TEST_F(TextTest, AKeyFollowsTheLanguageUntilATextIsSet) {
    Text& text = Make(R"(key="Play")");
    for (const std::string language : {"de:", "fr:"}) {
        Translation::SetLanguage([=](const std::string& key) { return language + key; }, Font::Latin);
        EXPECT_EQ(text.PlainText(), language + "Play");
    }
    text.SetText("12");
    Translation::SetLanguage([](const std::string& key) { return key; }, Font::Latin);
    EXPECT_EQ(text.GetText(), "12");
}

TEST_F(TextTest, IsCentredSharpAndOutlinedAtTheScaleOfTheBoard) {
    Screen::SetSize({100, 100});
    // The visible height is twice 0.5, so one world unit fills 100 pixels and the font size of 0.8
    // becomes 80 pixels.
    Node::Create("camera").Add<Camera>().SetOrthographicSize(0.5f);
    Make(R"(fontSize="0.8" outline="#ff0000")", "H");
    const Bitmap picture = Screenshot::Take();
    // Both boxes start inside out, so the first pixel found sets all four edges.
    Rect white{{100, 100}, {}}, red = white;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (picture.At(x, y).r < 250) continue;
            Rect& box = picture.At(x, y).g > 250 ? white : red;
            box = {{std::min<float>(box.min.x, x), std::min<float>(box.min.y, y)},
                   {std::max<float>(box.max.x, x + 1), std::max<float>(box.max.y, y + 1)}};
        }
    }
    EXPECT_LT(Distance(white.Center(), {50, 50}), 1.5f);
    EXPECT_NEAR(white.Height(), 0.73f * 80, 2);
    EXPECT_NEAR(red.Height() - white.Height(), 2 * 0.11f * 80, 2);
}

}  // namespace
}  // namespace Orvane
