/*
 * Checks JSON parsing and writing, then the mapping between described structs and JSON. Chest
 * gathers the member kinds that the mapping has to handle: an enum, a list, a dictionary, a
 * pointer and an optional date. Its defaults double as the values expected when the JSON leaves a
 * member out.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/core/JsonMapping.h"

namespace Orvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Tier { Low, High };
ORVANE_ENUM(Tier, Low, High)

struct Prize {
    int Count = 1;
    ORVANE_DESCRIBE(Prize, Count)
};

struct Chest {
    static constexpr std::string_view StoredTypeName = "Loot.Chest, Game";

    Tier Level = Tier::Low;
    // One prize whose Count is 5, not five prizes.
    std::vector<Prize> Prizes{{5}};
    std::map<int, bool> Seen;
    std::shared_ptr<Prize> Bonus;
    std::optional<DateTime> Opened;
    ORVANE_DESCRIBE(Chest, Level, Prizes, Seen, Bonus, Opened)
};

TEST(Json, KeepsOrderAndEveryBit) {
    // The first number is the largest 64-bit integer, which a double cannot hold exactly, and the
    // keys are out of alphabetical order, so sorting them would show.
    const std::string text = R"({"z":9223372036854775807,"a":[1.0,0.1,-0.0,null,true],"t":"별\"\n","e":{}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    using Limits = std::numeric_limits<float>;
    for (const float value : {Limits::max(), Limits::denorm_min(), Limits::infinity(), 7.038531e-26f})
        EXPECT_EQ(Json::Parse(Json(value).Dump()).AsFloat(), value);
}

TEST(Json, RefusesDamageWithoutQuotingIt) {
    for (const char* text : {"", "{", "{}x", "[1,]", "1e999", "\"\xFF\""}) EXPECT_FALSE(Json::TryParse(text)) << text;
    // The brackets balance, so this text is refused for its depth and not for its syntax.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
    // The text ends inside the string, and the message must not repeat what had been read of it.
    EXPECT_THAT([] { Json::Parse(R"({"secret":"hunter2)"); }, ThrowsMessage<JsonError>(Not(HasSubstr("hunter2"))));
    for (const char* text : {"2147483648", "1.5", "null", "\"x\""}) EXPECT_THROW(Json::Parse(text).AsInt(), JsonError);
}

TEST(JsonMapping, WritesAndReadsBothForms) {
    const Chest chest{Tier::High, {{2}}, {{7, true}}, nullptr, DateTime(2026, 3, 4, 1, 2, 3, DateTimeKind::Utc)};
    const std::string plain =
        R"({"Level":1,"Prizes":[{"Count":2}],"Seen":{"7":true},"Bonus":null,"Opened":"2026-03-04T01:02:03Z"})";
    const std::string typed =
        R"({"$type":"Loot.Chest, Game","Level":1,"Prizes":{"$type":"List","$values":[{"$type":"Prize, Orvane",)"
        R"("Count":2}]},"Seen":{"$type":"Dictionary","7":true},"Bonus":null,"Opened":"2026-03-04T01:02:03Z"})";
    EXPECT_EQ(ToJson(chest, JsonForm::Typed).Dump(), typed);
    // Both forms read back to the same chest, so the reader has to skip $type and unwrap $values.
    for (const auto& text : {plain, typed}) EXPECT_EQ(ToJson(FromJson<Chest>(Json::Parse(text))).Dump(), plain);
}

TEST(JsonMapping, ToleratesOtherMembersButNotOtherTypes) {
    // Member names match without regard to case, an enum may be given by name although it is
    // written as a number, and an empty object creates a prize with its defaults.
    const auto chest = FromJson<Chest>(Json::Parse(R"({"level":"High","Bonus":{},"Extra":1})"));
    EXPECT_EQ(chest.Level, Tier::High);
    EXPECT_EQ(chest.Prizes.at(0).Count, 5);
    EXPECT_EQ(chest.Bonus->Count, 1);
    EXPECT_THAT([] { FromJson<Chest>(Json::Parse(R"({"Prizes":[{"Count":[]}]})")); },
                ThrowsMessage<JsonError>(HasSubstr("Prizes: Count: ")));
    EXPECT_THROW(FromJson<Chest>(Json::Array()), JsonError);
}

}  // namespace
}  // namespace Orvane
