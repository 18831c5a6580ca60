/*
 * Checks value types that keep their content disguised in memory yet behave like plain numbers,
 * texts and moments. Operators work on the plain value, and JSON carries that value under a fixed
 * type name, so neither the disguise nor its randomness shows in results or saves.
 */
#include <bit>
#include <cmath>
#include <set>

#include "engine/core/JsonMapping.h"
#include "foundation/secure/SecureValues.h"
#include "support/engine/EngineTest.h"

namespace Orvane::Brel {
namespace {

using SecureValuesTest = EngineTest;
constexpr int IntMin = std::numeric_limits<int>::min(), IntMax = std::numeric_limits<int>::max();

TEST_F(SecureValuesTest, EqualValuesLieDifferentlyInMemory) {
    std::set<std::uint32_t> patterns;
    for (int i = 0; i < 50; ++i) {
        const SecureInt five = 5;
        // Looks at the first four of the object's eight bytes, which differ from one 5 to the
        // next.
        patterns.insert(std::bit_cast<std::array<std::uint32_t, 2>>(five)[0]);
        EXPECT_TRUE(five == SecureInt(5));
        // The hash has to come from the plain value, or equal keys would land in different
        // buckets.
        EXPECT_EQ(std::hash<SecureInt>()(five), std::hash<int>()(5));
        EXPECT_FALSE(SecureBool(false));
    }
    // Leaves room for chance repeats among the 50.
    EXPECT_GT(patterns.size(), 40u);
}

TEST_F(SecureValuesTest, IntegersWrapAndRefuseToDivideByZero) {
    EXPECT_EQ((SecureInt(IntMax) + SecureInt(1)).Value(), IntMin);
    // The true quotient, 2147483648, does not fit an int, and plain C++ leaves this case
    // undefined. Here it wraps back to IntMin, with remainder 0.
    EXPECT_EQ(SecureInt(IntMin) / -1, IntMin);
    EXPECT_EQ(SecureInt(IntMin) % -1, 0);
    EXPECT_EQ(-7 % SecureInt(2), -1);
    EXPECT_EQ((--SecureByte()).Value(), 255);
    EXPECT_EQ((++SecureChar(0xFFFF)).Value(), u'\0');
    // Mixed with a double, the result stays a double and is not cut to 1.
    EXPECT_EQ(SecureInt(3) * 0.5, 1.5);
    EXPECT_THROW(SecureLong(1) / SecureLong(), DivideByZeroError);

    // Widened to 64 bits first, so the increment goes past IntMax instead of wrapping.
    SecureLong count = SecureInt(IntMax);
    EXPECT_EQ(count++.Value(), IntMax);
    EXPECT_EQ(count.ToString("N0"), "2,147,483,648");
}

TEST_F(SecureValuesTest, RealsKeepTheirBits) {
    const SecureFloat nan = std::nanf("");
    // == follows the floating-point rule that NaN differs from itself, while Equals treats it as
    // equal.
    EXPECT_FALSE(nan == SecureFloat(nan));
    EXPECT_TRUE(nan.Equals(nan));
    EXPECT_TRUE(SecureFloat(0.f) == SecureFloat(-0.f));
    // Widening keeps the float's exact value, so the digits show that it was not quite 0.1.
    EXPECT_EQ(SecureDouble(0.1f).ToString(), "0.10000000149011612");
}

TEST_F(SecureValuesTest, TextsAndMoments) {
    const SecureString name = "별😀";
    EXPECT_TRUE(name + "!" == "별😀!");
    // Counted in UTF-16 units: one for 별 and two for the emoji. Index 3 is therefore past the end.
    EXPECT_EQ(name.Length(), 3);
    EXPECT_EQ(name[0], u'별');
    EXPECT_THROW(name[3], std::invalid_argument);
    // A text of nothing but blanks, the wide U+3000 included, becomes empty.
    EXPECT_EQ(SecureString(" \u3000 ").Value(), "");

    const DateTime utc(2026, 3, 4, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_TRUE(SecureDateTime(utc).Equals(utc));
    // The moment survives, but its kind is lost.
    EXPECT_EQ(SecureDateTime(utc).DateTime().Kind(), DateTimeKind::Unspecified);
    EXPECT_THROW(SecureDateTime(-1).DateTime(), std::out_of_range);
}

template <class T>
void ExpectJson(T value, const char* name, const char* plain) {
    // Doubled braces are Format's way to write a single one.
    const auto text = Format(
        R"({{"$type":"Brel.Scripting.Encryption.Variables.{0}, Brel.Scripting.Encryption","Value":{1}}})", name, plain);
    EXPECT_EQ(ToJson(value, JsonForm::Typed).Dump(), text);
    EXPECT_EQ(FromJson<T>(Json::Parse(text)).ToString(), value.ToString());
    // An object without "Value" resets the target to its default instead of leaving the old value.
    FromJson(Json::Object(), value);
    EXPECT_EQ(value.ToString(), T().ToString());
}

TEST_F(SecureValuesTest, JsonCarriesOnlyThePlainValue) {
    ExpectJson(SecureBool(true), "SecureBool", "true");
    ExpectJson(SecureByte(200), "SecureByte", "200");
    ExpectJson(SecureChar(u'별'), "SecureChar", "\"별\"");
    ExpectJson(SecureInt(-7), "SecureInt", "-7");
    ExpectJson(SecureLong(std::numeric_limits<std::int64_t>::max()), "SecureLong", "9223372036854775807");
    ExpectJson(SecureFloat(std::numeric_limits<float>::max()), "SecureFloat", "3.4028235E+38");
    ExpectJson(SecureDouble(1), "SecureDouble", "1.0");
    ExpectJson(SecureDateTime(DateTime::MaxValue()), "SecureDateTime", "3155378975999999999");
    ExpectJson(SecureString("Mo"), "SecureString", "\"Mo\"");
}

}  // namespace
}  // namespace Orvane::Brel
