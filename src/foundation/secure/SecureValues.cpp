/*
 * Keeps values in memory with a random offset added, and subtracts it again on reading.
 * Construction draws the offset, Value() undoes it, and comparison, text and JSON all go through
 * Value(). JSON carries the plain value in a "Value" member, so the offset never leaves the object
 * and a loaded value gets a new one.
 */
#include "foundation/secure/SecureValues.h"

#include <bit>
#include <cmath>

#include "engine/core/JsonMapping.h"
#include "engine/core/Strings.h"
#include "foundation/secure/SecureRandom.h"

namespace Orvane::Brel {

namespace {

template <class Plain>
constexpr std::string_view StoredName() {
    if constexpr (std::same_as<Plain, bool>) return "SecureBool";
    if constexpr (std::same_as<Plain, std::uint8_t>) return "SecureByte";
    if constexpr (std::same_as<Plain, char16_t>) return "SecureChar";
    if constexpr (std::same_as<Plain, std::int32_t>) return "SecureInt";
    if constexpr (std::same_as<Plain, std::int64_t>) return "SecureLong";
    return std::same_as<Plain, float> ? "SecureFloat" : "SecureDouble";
}

// The type name tells the wrappers apart, for example
// "Brel.Scripting.Encryption.Variables.SecureInt, Brel.Scripting.Encryption" for an int32.
// Changing it changes the stored format.
Json WriteValue(Json value, JsonForm form, std::string_view name) {
    Json json = JsonDetail::BeginObject(
        form, Format("Brel.Scripting.Encryption.Variables.{0}, Brel.Scripting.Encryption", name));
    json["Value"] = std::move(value);
    return json;
}

template <class Plain>
Plain ReadValue(const Json& json) {
    const Json* value = json.IsNull() ? nullptr : JsonDetail::FindMember(json, "Value");
    // Null, or an object without the member, reads as the type's default value.
    if (!value) return {};
    if constexpr (std::same_as<Plain, char16_t>) {
        const std::u16string units = Strings::ToUtf16(value->AsString());
        // A character beyond U+FFFF takes two UTF-16 units and is refused, like empty text.
        if (units.size() != 1) throw JsonError("expected one character");
        return units[0];
    } else {
        return FromJson<Plain>(*value);
    }
}

}  // namespace

template <class Plain>
Secure<Plain>::Secure(Plain value) {
    SecureRandom& random = SecureRandom::GetOrCreate();
    // The draw matches the width of Offset: one random byte, or else a 32-bit integer.
    _dummy = static_cast<Offset>(sizeof(Offset) == 1 ? random.NextByte() : random.NextInt());
    if constexpr (std::same_as<Plain, bool>)
        _value = value;
    else
        _value = std::bit_cast<Pattern>(value);
    // The sum may wrap: a byte of 250 with an offset of 10 is stored as 4.
    _value += static_cast<Pattern>(_dummy);
}

template <class Plain>
Plain Secure<Plain>::Value() const {
    // Small types are subtracted as int, so the cast back is what undoes the wrap: 4 - 10 is -6,
    // which becomes 250 again in a byte.
    const auto pattern = static_cast<Pattern>(_value - static_cast<Pattern>(_dummy));
    if constexpr (std::same_as<Plain, bool>)
        return pattern != 0;
    else
        return std::bit_cast<Plain>(pattern);
}

template <class Plain>
bool Secure<Plain>::Equals(Plain other) const {
    // NaN equals NaN here, unlike with ==, so a value always equals itself.
    if constexpr (std::floating_point<Plain>)
        if (std::isnan(other)) return std::isnan(Value());
    return Value() == other;
}

template <class Plain>
std::string Secure<Plain>::ToString(std::string_view format) const {
    // A character ignores `format`.
    if constexpr (std::same_as<Plain, char16_t>)
        return Strings::FromUtf16(std::u16string(1, Value()));
    else
        return Orvane::ToString(Value(), format);
}

template <class Plain>
Plain Secure<Plain>::Compute(Operation operation, Plain a, Plain b) {
    // Unsigned arithmetic is the kind that may wrap.
    using Wrapping = std::conditional_t<std::floating_point<Plain>, Plain, std::uint64_t>;
    // Signed operands are widened to 64 bits and the result is cut back to Plain: the largest
    // int32 plus 1 gives the smallest, and the bytes 200 + 100 give 44.
    const auto x = static_cast<Wrapping>(a), y = static_cast<Wrapping>(b);
    if (operation == Operation::Add) return static_cast<Plain>(x + y);
    if (operation == Operation::Subtract) return static_cast<Plain>(x - y);
    if (operation == Operation::Multiply) return static_cast<Plain>(x * y);

    const bool divide = operation == Operation::Divide;
    if constexpr (std::floating_point<Plain>) {
        // Floating-point division by zero does not throw; it gives an infinity or NaN. Integers
        // throw below.
        return divide ? a / b : std::fmod(a, b);
    } else {
        if (b == 0) throw DivideByZeroError();
        // The most negative integer has no positive counterpart, and the processor traps on it.
        if constexpr (std::is_signed_v<Plain>)
            if (b == -1) return divide ? static_cast<Plain>(0 - x) : 0;
        // Any operation not handled above is taken as the remainder, which has the sign of `a`: -7
        // % 3 is -1.
        return static_cast<Plain>(divide ? a / b : a % b);
    }
}

template <class Plain>
Json Secure<Plain>::ToJson(JsonForm form) const {
    // A character is written as text, which is the form ReadValue() expects for it.
    return WriteValue(std::same_as<Plain, char16_t> ? Json(ToString()) : Json(Value()), form, StoredName<Plain>());
}

template <class Plain>
void Secure<Plain>::ReadJson(const Json& json) {
    *this = ReadValue<Plain>(json);
}

// The member templates are defined in this file, so a further Plain type needs a line here to
// link, and a name in StoredName().
template class Secure<bool>;
template class Secure<std::uint8_t>;
template class Secure<char16_t>;
template class Secure<std::int32_t>;
template class Secure<std::int64_t>;
template class Secure<float>;
template class Secure<double>;

Json SecureDateTime::ToJson(JsonForm form) const {
    return WriteValue(Ticks(), form, "SecureDateTime");
}

void SecureDateTime::ReadJson(const Json& json) {
    // The whole object is passed on, since _ticks looks for the "Value" member itself.
    _ticks.ReadJson(json);
}

SecureString::SecureString(std::string_view text) {
    // Blank text is not kept: the value stays empty and no offset is drawn.
    if (Strings::IsBlank(text)) return;
    _dummy = SecureRandom::GetOrCreate().NextByte();
    _value = Strings::ToUtf16(text);
    // One offset serves all units of the text, and each sum wraps at 16 bits.
    for (char16_t& unit : _value) unit += _dummy;
}

std::string SecureString::Value() const {
    return Strings::FromUtf16(ToCharArray());
}

// Uncovers a single UTF-16 unit and leaves the rest masked. The index counts units, so half of a
// surrogate pair can come back.
char16_t SecureString::operator[](int index) const {
    if (index < 0 || index >= Length()) throw std::invalid_argument("index");
    return static_cast<char16_t>(_value[index] - _dummy);
}

std::u16string SecureString::ToCharArray() const {
    // Works on a copy, so the stored units stay masked.
    std::u16string units = _value;
    for (char16_t& unit : units) unit -= _dummy;
    return units;
}

Json SecureString::ToJson(JsonForm form) const {
    return WriteValue(Value(), form, "SecureString");
}

void SecureString::ReadJson(const Json& json) {
    *this = ReadValue<std::string>(json);
}

}  // namespace Orvane::Brel
