/*
 * Feeds whole CSV texts to DeserializeArray and checks the records or the exact error that comes
 * back. The converter looks for a header line, skips the line under it, binds columns to the
 * described fields by name and converts row by row. Bad cells are gathered and thrown together at
 * the end, while a bad header, an unusable type or an open quote ends the parse at once.
 */
#include <gmock/gmock.h>

#include "foundation/csv/CsvConvert.h"

namespace Orvane::Brel {
namespace {

using CsvConvert::DeserializeArray;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// The one-byte base sets the range of numeric cells: 7 is taken though it has no name, 256 is not.
enum class Tone : std::uint8_t { None = 0, Green = 1, Blue = 2 };
ORVANE_ENUM(Tone, None, Green, Blue)

template <class T>
struct One {
    int Id = 0;
    T Value{};
    ORVANE_DESCRIBE(One, Id, Value)
};

// Count has a lower bound of 0 and no upper one, which error messages print as "(0 ~ )".
struct Reward {
    int ItemId = 0;
    int Count = 0;
    bool operator==(const Reward&) const = default;
    static constexpr CsvConstraint Constraints[] = {{"Count", 0, std::nullopt}};
    ORVANE_DESCRIBE(Reward, ItemId, Count)
};

struct Box {
    int Id = 0;
    // A value no cell would give, so a test can tell that the column was left unbound.
    std::string Name = "unnamed";
    std::vector<int> Values;
    std::vector<Reward> Rewards;
    ORVANE_DESCRIBE(Box, Id, Name, Values, Rewards)
};

// Would need an endless run of columns, so the converter has to refuse it rather than recurse.
struct Tree {
    std::vector<Tree> Branches;
    ORVANE_DESCRIBE(Tree, Branches)
};

/// The value of one cell; none for a bad cell.
template <class T>
std::optional<T> Cell(const std::string& text) {
    // Just the bad-value error becomes an empty result. Errors about the type or the file's form
    // pass through, which the test of refused types relies on.
    try {
        // The text goes in as it stands, so one with a comma has to bring its own quotes.
        return DeserializeArray<One<T>>("Id,Value\n-\n1," + text + ",").at(0).Value;
    } catch (const CsvInvalidValuesException&) {
        return std::nullopt;
    }
}

// A refused text in the good list fails as well, since an empty optional equals no value.
template <class T>
void ExpectCells(std::initializer_list<std::pair<std::string, T>> good, std::initializer_list<std::string> bad) {
    for (const auto& [text, value] : good) EXPECT_TRUE(Cell<T>(text) == value) << text;
    for (const std::string& text : bad) EXPECT_FALSE(Cell<T>(text).has_value()) << text;
}

TEST(CsvConvert, ConvertsEachKindOfCell) {
    // An empty cell is 0 and commas between digits are dropped, so "-1,000" is -1000. Blanks, a
    // leading comma and 2147483648, one past the largest int, are refused.
    ExpectCells<int>({{"", 0}, {"+5", 5}, {"\"-1,000\"", -1000}}, {"5 ", "1.0", "+-5", "-", "2147483648", "\",5\""});
    ExpectCells<std::int64_t>({{"-9223372036854775808", INT64_MIN}}, {"9223372036854775808"});
    // Unlike an integer, an empty cell is an error here. The comma is no decimal sign: "1,5" is
    // 15, and one after the point is refused.
    ExpectCells<float>({{"1.5", 1.5f}, {"\"1,5\"", 15.f}, {"-.5", -.5f}}, {"", "1e3", "nan", "1.2.3", "\"1.2,3\""});
    // No text is a bad bool; whatever is not recognised as true reads as false.
    ExpectCells<bool>({{"TRUE", true}, {"1", true}, {"", false}, {"maybe", false}}, {});
    // Listed names are combined as bits, so Green and Blue give 1 | 2 = 3. Names are
    // case-sensitive, and numbers cannot be listed.
    ExpectCells<Tone>({{" Blue ", Tone::Blue}, {"\"Green, Blue\"", Tone{3}}, {"7", Tone{7}}, {"", Tone::None}},
                      {"blue", "256", "\"1,2\""});
}

TEST(CsvConvert, ReadsMomentsAsUtc) {
    const auto noon = Cell<DateTime>("2024-03-01T12:00:00Z");
    if (!noon) FAIL() << "the moment was not read";
    EXPECT_EQ(noon->Hour(), 12);
    // A moment without an offset is taken as UTC, and 21:00 at +09:00 is the same noon. A lone "-"
    // gives the default moment.
    ExpectCells<DateTime>({{"2024-03-01T12:00:00", *noon}, {"2024-03-01T21:00:00+09:00", *noon}, {"-", DateTime()}},
                          {"soon", "2024-02-30"});
}

TEST(CsvConvert, BindsListsAndRecordsToRunsOfCells) {
    // The byte order mark, the "~Note" column, the blank columns at the header's end and a row's
    // surplus cells are all passed over without an error.
    const auto boxes = DeserializeArray<Box>(
        "\xEF\xBB\xBFId\n9,above the header\n"
        "Id,~Note,Values,Values,Values,Count,ItemId,Count,ItemId,Name,,\n"
        "8,the line under the header\n"
        "1,x,1,,3,,,5,70,first,surplus,,,\n"
        "2,x,,,,1,10,2,20,second");
    ASSERT_EQ(boxes.size(), 2u);
    // Empty cells in a list are left out, not read as 0: the cells 1, blank, 3 give two values.
    EXPECT_THAT(boxes[0].Values, ElementsAre(1, 3));
    // Each Count, ItemId pair of columns is one record, bound by name and not by field order. The
    // first pair is blank in this row and adds no record.
    EXPECT_THAT(boxes[0].Rewards, ElementsAre(Reward{70, 5}));
    EXPECT_THAT(boxes[1].Values, ElementsAre());
    EXPECT_THAT(boxes[1].Rewards, ElementsAre(Reward{10, 1}, Reward{20, 2}));
    EXPECT_EQ(boxes[1].Name, "second");
    // A single record binds by its own field names; no column is called "Value".
    EXPECT_EQ(DeserializeArray<One<Reward>>("Id,Count,ItemId\n-\n1,2,3").at(0).Value, (Reward{3, 2}));
}

// Both fields are texts, so a row taken from the wrong line shows up as a wrong value instead of a
// conversion error.
struct Named {
    std::string Id;
    std::string Name;
    ORVANE_DESCRIBE(Named, Id, Name)
};

TEST(CsvConvert, FindsTheHeaderAndSkipsTheLineUnderIt) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    const std::pair<std::string, Rows> cases[] = {
        // Lines above the header are notes, even when they look like rows; "Id" alone is no header.
        {"Notes\n3,above\nId\n4,alone\nId,Name\n-\n1,a", {{"1", "a"}}},
        // The line under the header is never read, whatever it holds; a later header line is a row.
        {"Id,Name\n1,real\n2,b\nId,Name", {{"2", "b"}, {"Id", "Name"}}},
        {"Id,Name", {}},
        {"x\nId,Name\n1,a", {}},
        // Line ends of all kinds, and blank lines between rows.
        {"Id,Name\r\n-\r1,a\n\n\r\n2,b\r", {{"1", "a"}, {"2", "b"}}},
        // A header is found past leading blanks, which stay in its first cell: that cell names no column. A quoted cell
        // holds a comma, or goes on over the next line, after an empty line that is dropped.
        {"Comment\n\t Id,Name\nint,string\n1,\"a, b\",\n\n2,\"line one\nline two\",",
         {{"", "a, b"}, {"", "line one\nline two"}}},
    };
    for (const auto& [text, expected] : cases) {
        Rows rows;
        // Needed for the last case, whose blank-led first cell leaves the Id field without a
        // column; the strict default throws for such a header, as checked below.
        const auto settings = CsvSerializerSettings{.MissingMemberHandling = EMissingMemberHandling::IGNORE};
        for (const Named& row : DeserializeArray<Named>(text, settings)) rows.emplace_back(row.Id, row.Name);
        EXPECT_EQ(rows, expected) << text;
    }
    EXPECT_THROW(DeserializeArray<Named>(" Id,Name\n-\n1,a"), CsvMissingMemberException);
    EXPECT_THROW(DeserializeArray<Named>("Id\n1"), CsvNotFoundHeaderRowException);
}

TEST(CsvConvert, ReportsAHeaderThatDiffersUnlessToldToIgnoreIt) {
    // "name" differs in case, and the blank column stands in the middle, where it is reported. The
    // first ItemId, Count pair sets the order of a record, so the swapped pair after it matches
    // nothing and is listed too.
    const std::string text = "Id,name,Values,,ItemId,Count,Count,ItemId\n-\n1,a,2,,3,4,5,6";
    EXPECT_THAT([&] { DeserializeArray<Box>(text); },
                ThrowsMessage<CsvMissingMemberException>(
                    StrEq("Box] 알 수 없는 Header가 존재합니다.\n"
                          "CSV Header와 매칭되지 않는 TableData 필드가 존재합니다. \n- Name\n"
                          "TableData에서 확인 할 수 없는 CSV Header가 있습니다. \n- name, , Count, ItemId")));

    const Box box = DeserializeArray<Box>(text, {.MissingMemberHandling = EMissingMemberHandling::IGNORE}).at(0);
    EXPECT_EQ(box.Name, "unnamed");
    // The swapped pair, 5 and 6, is dropped rather than read as a second record.
    EXPECT_THAT(box.Rewards, ElementsAre(Reward{3, 4}));
    EXPECT_THROW(DeserializeArray<Box>("Id\n1"), CsvNotFoundHeaderRowException);
}

TEST(CsvConvert, ListsEveryBadCellAndShortRowAtOnce) {
    // Parsing goes on after each problem: the first row reports both its bad Id and its Count of
    // -1, the second is too short, and the third fails on y. The lines follow the rows.
    EXPECT_THAT([] { DeserializeArray<Box>("Id,Name,Values,ItemId,Count\n-\nx,a,1,1,-1\n2,b\n3,c,y,1,1"); },
                ThrowsMessage<CsvInvalidValuesException>(
                    StrEq("유효하지 않은 값이 존재합니다.\n"
                          "[Id] Int32.TryParse에 실패했습니다. value:[x]\n"
                          "[Rewards.Count] Range를 벗어났습니다. value:[-1], range:(0 ~ )\n"
                          "the row has 2 cells, but the header needs 5\n"
                          "[Values] Int32.TryParse에 실패했습니다. value:[y]\n")));
}

TEST(CsvConvert, NamesAnEnumerationByItsFullDottedName) {
    EXPECT_THAT(
        [] { DeserializeArray<One<Tone>>("Id,Value\n-\n1,blue,"); },
        ThrowsMessage<CsvInvalidValuesException>(StrEq(
            "유효하지 않은 값이 존재합니다.\n"
            "[Value] 알 수 없는 Enum 값입니다. enumType:Orvane.Brel.(anonymous namespace).Tone, value:[blue]\n")));
}

TEST(CsvConvert, BadCellsOfAnAbortedParseDoNotFailTheNextTable) {
    // The bad cell is noted before the open quote aborts the parse. If that note outlived the
    // call, the sound table below would fail with it.
    EXPECT_THROW(DeserializeArray<One<int>>("Id,Value\n-\n1,bad\n2,\"open"), CsvConvertException);
    EXPECT_EQ(Cell<int>("4"), 4);
}

TEST(CsvConvert, RefusesTypesThatNoCellCanFill) {
    // The cell "1" would suit a number, so these errors come from the field's type and not from
    // its content.
    EXPECT_THAT([] { Cell<double>("1"); },
                ThrowsMessage<UnexpectedColumnTypeException>(HasSubstr("path:Value, type:double")));
    EXPECT_THAT([] { Cell<Tree>("1"); }, ThrowsMessage<UnexpectedColumnTypeException>(HasSubstr("contains itself")));
    EXPECT_THAT([] { Cell<std::vector<bool>>("1"); },
                ThrowsMessage<CsvConvertException>(HasSubstr("a table cannot hold")));
}

}  // namespace
}  // namespace Orvane::Brel
