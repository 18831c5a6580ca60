/*
 * Checks that a described struct yields its members by name, inherited ones first, and that listed
 * enumerators convert to and from text by exact, case-sensitive name.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Describe.h"

namespace Orvane {
namespace {

enum class Tone { Green = 3, Blue = 7 };
ORVANE_ENUM(Tone, Green, Blue)

struct Base {
    int Id = 1;
};

struct Row : Base {
    int Amount = 2;
    ORVANE_DESCRIBE(Row, Id, Amount)
};

TEST(Describe, VisitsOwnAndInheritedMembersInOrder) {
    const Row row;
    std::string seen;
    ForEachMember(row, [&](std::string_view name, int value) { seen += std::string(name) + std::to_string(value); });
    EXPECT_EQ(seen, "Id1Amount2");
}

TEST(Describe, NamesEnumerators) {
    EXPECT_EQ(EnumName(Tone::Blue), "Blue");
    // 4 lies between the listed values 3 and 7, so it has no name and gives an empty text instead
    // of an error.
    EXPECT_EQ(EnumName(Tone{4}), "");
    EXPECT_EQ(ParseEnum<Tone>("Green"), Tone::Green);
    EXPECT_EQ(ParseEnum<Tone>("green"), std::nullopt);
}

}  // namespace
}  // namespace Orvane
