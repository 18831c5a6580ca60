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
    const std::pair<std::string, Rows> cases[] = {
        {"1, 2,  3", {{"1", "2", "3"}}},
        {"1 ,\t2, ", {{"1 ", "\t2", ""}}},
        {R"("a""b",ab"c,d"ef,"last")", {{R"(a""b)", "c,d", R"("last")"}}},
        {"a\r\n\r\nb\rc\n \n", {{"a"}, {"b"}, {"c"}, {""}}},
        {"1,\"one\r\n\r\ntwo\",x\n2", {{"1", "one\ntwo", "x"}, {"2"}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(ReadRows(text), rows) << text;
}

TEST(CsvStream, AnEscapedQuoteIsTwoCharactersAndNeverMergesRows) {
    EXPECT_EQ(ReadRows("1,\"5\\\"\",a\n2,\"6\\\", long\",b"), (Rows{{"1", "5\\\"", "a"}, {"2", "6\\\", long", "b"}}));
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

    for (const char* value : {"5\" nail", "say \"a, b\"", "a,\\"})
        EXPECT_THROW(CsvStream::FormatRow(Row{value}), CsvConvertException) << value;
}

}  // namespace
}  // namespace Orvane::Brel
