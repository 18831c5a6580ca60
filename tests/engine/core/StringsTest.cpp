/*
 * Checks the text helpers on input where bytes, characters, UTF-16 units and screen columns
 * differ, and the Base64 and hex codecs in both directions.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace Orvane::Strings {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Strings, CountsAndCutsInUtf16Units) {
    // The first two characters take one unit each and the emoji takes a surrogate pair, which
    // makes four.
    EXPECT_EQ(Utf16Length("a별😀"), 4);
    // Three units would cut the pair in half, so the whole emoji goes.
    EXPECT_EQ(TruncateUtf16("a별😀", 3), "a별");
    EXPECT_EQ(ToUtf16("a별😀"), u"a별😀");
    EXPECT_EQ(FromUtf16(u"a별😀"), "a별😀");
}

TEST(Strings, DecodesByteOrderMarksAndDamage) {
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFhi"), "hi");
    // The s suffix keeps the zero bytes, which would otherwise end the text early.
    EXPECT_EQ(DecodeText("\xFF\xFEh\0i\0"s), "hi");
    // Two bytes of an unfinished three-byte sequence become one replacement character.
    EXPECT_EQ(DecodeText("h\xE2\x82"), "h\uFFFD");
}

TEST(Strings, KnowsMoreThanAscii) {
    EXPECT_EQ(Trim("\u3000 a b\u00A0\n"), "a b");
    EXPECT_EQ(ToUpper("привет"), "ПРИВЕТ");
    EXPECT_TRUE(EqualsIgnoreCase("Été", "éTÉ"));
    EXPECT_TRUE(IsLetter(U'별'));
    EXPECT_FALSE(IsLetterOrDigit(U'😀'));
}

TEST(Strings, Splits) {
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split(",a,,b", ',', EmptyPieces::Drop), ElementsAre("a", "b"));
    // The replacement contains the searched text, so scanning the result again would never end.
    EXPECT_EQ(Replace("#ca#c", "#c", "#c#c"), "#c#ca#c#c");
}

TEST(Strings, WrapsAtSpacesAfterWideCharactersAndWhereAWordMust) {
    // Hangul counts as two columns: at 6 columns three syllables fit on a line.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"The game cannot keep your progress", 12, "The game\ncannot keep\nyour\nprogress"},
        {"kept\nlines stay", 20, "kept\nlines stay"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"가나다라마바", 6, "가나다\n라마바"},
        {"게임이 폴더에", 8, "게임이\n폴더에"},
        {"in /tmp/x:", 20, "in /tmp/x:"},
    };
    for (const auto& [text, columns, wrapped] : cases) EXPECT_EQ(WrapLines(text, columns), wrapped) << text;
}

TEST(Strings, Base64AndHex) {
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\0"s, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text + "\r\n"s), bytes);
    }
    // In turn: missing padding, too much padding, text after the padding, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_THROW(FromBase64(text), FormatError) << text;
    EXPECT_EQ(ToHex(FromHex("00Ff7a")), "00ff7a");
    EXPECT_THROW(FromHex("0g"), FormatError);
}

}  // namespace
}  // namespace Orvane::Strings
