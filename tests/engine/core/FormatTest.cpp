/*
 * Pins the exact text that numbers and composite formats produce, and what the parsers accept and
 * refuse.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace Orvane {
namespace {

enum class Shade { Light, Dark };
ORVANE_ENUM(Shade, Light, Dark)

TEST(Format, Numbers) {
    // Several cases sit on rounding edges: 999.995 carries into a new thousands group, 2.5 goes
    // away from zero to 3, and -0.001 loses its sign once it rounds to zero.
    const std::pair<std::string, const char*> cases[] = {
        {ToString(-7, "D3"), "-007"},
        {ToString(std::numeric_limits<std::int64_t>::min(), "N0"), "-9,223,372,036,854,775,808"},
        {ToString(999.995, "N2"), "1,000.00"},
        {ToString(2.5f, "F0"), "3"},
        {ToString(-0.001, "F2"), "0.00"},
        {ToString(0.256, "P1"), "25.6 %"},
        {ToString(255, "X4"), "00FF"},
        {ToString(4.5, "0.00"), "4.50"},
        {ToString(12345.04, "#,##0.#K"), "12,345K"},
        {ToString(0.1f), "0.1"},
        {ToString(100000.0), "100000"},
        {ToString(std::numeric_limits<float>::max()), "3.4028235E+38"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, CompositeFormats) {
    EXPECT_EQ(Format("{1:D2}:{0:D2} {{{1}}}", 5, 7), "07:05 {7}");
    // A negative width pads on the right. Shade{9} has no name, so its number is printed.
    EXPECT_EQ(Format("{0,3}|{1,-6}|{2} {3}", "별", true, Shade::Dark, Shade{9}), "  별|True  |Dark 9");
    // Inserted text is not scanned again: the {1} that the first argument brings stays as it is.
    EXPECT_EQ(FormatList("{0}{1}", {"{1}", "b"}), "{1}b");
    for (const char* format : {"{1}", "{0", "0}", "{}", "{-1}", "{0:Q}", "{0,99999999}"})
        EXPECT_THROW(Format(format, 1), FormatError) << format;
}

TEST(Format, ParsingTakesTheWholeText) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseLong("2147483648"), 2147483648);
    EXPECT_EQ(ParseFloat("3.4028235E+38"), std::numeric_limits<float>::max());
    EXPECT_EQ(ParseBool(" FALSE"), false);
    // 2147483648 is one more than an int holds, so ParseInt refuses what ParseLong takes above.
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
}

}  // namespace
}  // namespace Orvane
