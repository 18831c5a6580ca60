/*
 * Checks the CRC32 digest and the CSV table that reads cells by row id and column name.
 */
#include <climits>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "foundation/plain/CRC32.h"
#include "foundation/plain/CsvManager.h"

namespace Orvane {
namespace {

TEST(CRC32Test, GivesTheStandardCheckValue) {
    std::istringstream digits("123456789");
    // The digest lists the most significant byte first: 0xCBF43926 begins with CB.
    EXPECT_EQ(CRC32::ComputeHash(digits), (CRC32::Hash{0xCB, 0xF4, 0x39, 0x26}));
    EXPECT_EQ(CRC32::ComputeHash(""), CRC32::Hash{});
}

TEST(CsvDataTest, ReadsTypedCellsAndSkipsLinesWithoutAnId) {
    // The "note" line has no numeric id and is skipped, and a written-out \n in a cell becomes a
    // line break.
    const CsvData table("Id,Name,Value\r\n7,A\\nB,1\r\nnote,x,y\n8,true,\n9,1^2.5\n", false);
    EXPECT_EQ(table.GetAllIndex(), (std::vector{7, 8, 9}));
    EXPECT_EQ(table.GetString(7, "Name"), "A\nB");
    EXPECT_TRUE(table.GetBool(7, "Value"));
    // An empty cell is INT_MIN as an int, yet an error as an unsigned one.
    EXPECT_EQ(table.GetInt(8, "Value"), INT_MIN);
    const auto floats = table.GetFloatDic(9, "Name");
    if (!floats) FAIL() << "no floats";
    EXPECT_EQ(floats->at(1), 2.5f);
    EXPECT_EQ(table.GetString(9, "Value"), "ErrorString!!");
    EXPECT_THROW(table.GetUInt(8, "Value"), FormatError);
    EXPECT_THROW(table.GetBool(8, "Name"), FormatError);

    // With the flag set, the comma stays part of the text.
    EXPECT_EQ(CsvData("Id,Text\n3,Hello, world", true).GetString(3, "Text"), "Hello, world");
    EXPECT_THROW(CsvData("Id\n1\n1", false), std::invalid_argument);
}

}  // namespace
}  // namespace Orvane
