/*
 * Checks the splitter that turns CSV text into rows of raw cells, along with FormatRow, its
 * inverse. A row is first gathered by counting quotes, going on over further lines while the count
 * is odd, and then cut into cells, so an escaped quote can affect the two steps differently.
 */
#include <gmock/gmock.h>

#include "foundation/csv/CsvExceptions.h"
#include "foundation/csv/CsvStream.h"

namespace Orvane::Brel {
namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

Rows ReadRows(const std::string& body) {
    const std::string text = "Id,\n" + body;
    CsvStream stream(text);
    Rows rows;
    while (stream.Read()) rows.push_back(stream.GetRowData());
    return rows;
}

TEST(CsvStream, SplitsRowsAndCells) {
    // Spaces before a cell go, but tabs and trailing spaces stay. Quotes inside a cell drop the
    // text around them, doubled quotes stay doubled, and a quoted cell that ends the line keeps
    // its quotes. An empty line vanishes, while a line with one space is a row with one empty
    // cell.
    const std::pair<std::string, Rows> cases[] = {
        {"1, 2,  3", {{"1", "2", "3"}}},
        {"1 ,\t2, ", {{"1 ", "\t2", ""}}},
        {R"("a""b",ab"c,d"ef,"last")", {{R"(a""b)", "c,d", R"("last")"}}},
        {"a\r\n\r\nb\rc\n \n", {{"a"}, {"b"}, {"c"}, {""}}},
        {"1,\"one\r\n\r\ntwo\",x\n2", {{"1", "one\ntwo", "x"}, {"2"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(ReadRows(text), rows) << text;
}

TEST(CsvStream, AnEscapedQuoteCountsTowardTheRowAndTakesTheNextCharacterWithIt) {
    const std::pair<std::string, Rows> cases[] = {
        // Three quotes: the row goes on over the next line, which becomes part of its third cell.
        {R"(1,"5\" nail",a)"
         "\n"
         R"("b\" x",c)",
         {{"1", R"(5\" nail)", R"(b\" x)", "c"}}},
        // The quote right after the pair is text.
        {R"(1,"a\"",b)"
         "\n"
         R"(c",d)",
         {{"1", "a\\\"\",b\nc", "d"}}},
        {R"(1,"a\",b\",c",d)", {{"1", R"(a\",b\",c)", "d"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(ReadRows(text), rows) << text;
    try {
        // Two quotes make an even count, so the row passes as complete and the failure comes from
        // the cutting, without a row number.
        ReadRows(R"(1,"\"\)");
        FAIL() << "the pair takes the last backslash, and the quotes stay open";
    } catch (const CsvConvertException& error) {
        EXPECT_STREQ(error.what(), "invalid csv file format!");
    }
}

TEST(CsvStream, NamesTheRowWhoseQuoteIsNeverClosed) {
    try {
        ReadRows("\n1,a\n\n2,\"open\n3,b");
        FAIL();
    } catch (const CsvConvertException& error) {
        EXPECT_STREQ(error.what(), "csv file Parsing failed!. line.2");
        EXPECT_EQ(error.Problems().at(0).line, 5);
    }
}

TEST(CsvStream, FormattedValuesReadBackOrAreRefused) {
    const Row values{"plain", "a, b", " padded", "two\nlines", "say \"hi\"", "", "last, too"};
    Row read = ReadRows(CsvStream::FormatRow(values)).at(0);
    read.resize(values.size());
    EXPECT_EQ(read, values);

    // Quotes that do not pair up, quotes around a comma, or a backslash that would swallow the
    // closing quote would read back as something else.
    for (const char* value : {"5\" nail", "say \"a, b\"", "a,\\"})
        EXPECT_THROW(CsvStream::FormatRow(Row{value}), CsvConvertException) << value;
}

}  // namespace
}  // namespace Orvane::Brel
