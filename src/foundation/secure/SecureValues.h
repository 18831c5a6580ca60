#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

// Stand-ins for plain values that lie in memory only under a random offset, drawn anew at every write, so that a memory
// scanner cannot find the player's coins. They convert to and from their plain type and compare as it does; where a
// template or `?:` needs the plain type itself, use Value(). In JSON each is {"Value": ...}.

namespace Orvane {
class Json;
enum class JsonForm;
}  // namespace Orvane

namespace Orvane::Brel {

class DivideByZeroError : public std::domain_error {
public:
    DivideByZeroError() : std::domain_error("Attempted to divide by zero.") {}
};

/// A masked flag, number or UTF-16 unit. Integers wrap around, and dividing one by zero throws DivideByZeroError.
template <class Plain>
class Secure {
public:
    enum class Operation { Add, Subtract, Multiply, Divide, Remainder };

    constexpr Secure() = default;
    Secure(Plain value);
    template <class Narrower>
        requires(sizeof(Narrower) < sizeof(Plain))
    Secure(Secure<Narrower> value) : Secure(static_cast<Plain>(value.Value())) {}

    Plain Value() const;
    operator Plain() const { return Value(); }

    /// As ==, except that NaN equals NaN.
    bool Equals(Plain other) const;
    std::string ToString(std::string_view format = {}) const;

    Secure& operator+=(Plain other) { return *this = Compute(Operation::Add, *this, other); }
    Secure& operator-=(Plain other) { return *this = Compute(Operation::Subtract, *this, other); }
    Secure& operator*=(Plain other) { return *this = Compute(Operation::Multiply, *this, other); }
    Secure& operator/=(Plain other) { return *this = Compute(Operation::Divide, *this, other); }
    Secure& operator%=(Plain other) { return *this = Compute(Operation::Remainder, *this, other); }
    Secure& operator++() { return *this += 1; }
    Secure& operator--() { return *this -= 1; }
    Secure operator++(int) { return Replace(Operation::Add); }
    Secure operator--(int) { return Replace(Operation::Subtract); }

    /// The arithmetic behind all the operators.
    static Plain Compute(Operation operation, Plain a, Plain b);

    Json ToJson(JsonForm form) const;
    void ReadJson(const Json& json);

private:
    template <class Byte, class Unit, class Word, class Wide>
    using BySize = std::conditional_t<
        std::same_as<Plain, std::uint8_t>, Byte,
        std::conditional_t<std::same_as<Plain, char16_t>, Unit, std::conditional_t<sizeof(Plain) <= 4, Word, Wide>>>;
    using Pattern = BySize<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>;
    using Offset = BySize<std::uint8_t, std::uint8_t, std::int32_t, std::int32_t>;

    /// Steps by one, and answers the value from before.
    Secure Replace(Operation step) {
        const Secure before = *this;
        *this = Compute(step, before, 1);
        return before;
    }

    Pattern _value = 0;
    Offset _dummy = 0;
};

using SecureBool = Secure<bool>;
using SecureByte = Secure<std::uint8_t>;
using SecureChar = Secure<char16_t>;
using SecureInt = Secure<std::int32_t>;
using SecureLong = Secure<std::int64_t>;
using SecureFloat = Secure<float>;
using SecureDouble = Secure<double>;

// Two masked operands give a masked result, a masked and a plain one a plain result. Other mixtures convert and follow
// the language's rules.
#define ORVANE_SECURE_OPERATOR(symbol, operation)                      \
    template <class Plain>                                             \
    Secure<Plain> operator symbol(Secure<Plain> a, Secure<Plain> b) {  \
        return Secure<Plain>::Compute(Secure<Plain>::operation, a, b); \
    }                                                                  \
    template <class Plain>                                             \
    Plain operator symbol(Secure<Plain> a, Plain b) {                  \
        return Secure<Plain>::Compute(Secure<Plain>::operation, a, b); \
    }                                                                  \
    template <class Plain>                                             \
    Plain operator symbol(Plain a, Secure<Plain> b) {                  \
        return Secure<Plain>::Compute(Secure<Plain>::operation, a, b); \
    }
ORVANE_SECURE_OPERATOR(+, Operation::Add)
ORVANE_SECURE_OPERATOR(-, Operation::Subtract)
ORVANE_SECURE_OPERATOR(*, Operation::Multiply)
ORVANE_SECURE_OPERATOR(/, Operation::Divide)
ORVANE_SECURE_OPERATOR(%, Operation::Remainder)
#undef ORVANE_SECURE_OPERATOR

/// A masked moment. It keeps the ticks and drops the kind.
class SecureDateTime {
public:
    constexpr SecureDateTime() = default;
    SecureDateTime(std::int64_t ticks) : _ticks(ticks) {}
    SecureDateTime(Orvane::DateTime time) : _ticks(time.Ticks()) {}

    static SecureDateTime Now() { return Clock::Now(); }
    static SecureDateTime Today() { return Clock::Today(); }
    static SecureDateTime UtcNow() { return Clock::UtcNow(); }

    std::int64_t Ticks() const { return _ticks; }
    /// Throws std::out_of_range when the ticks are no date.
    Orvane::DateTime DateTime() const { return Orvane::DateTime(Ticks()); }
    operator std::int64_t() const { return Ticks(); }
    operator Orvane::DateTime() const { return DateTime(); }

    bool Equals(SecureDateTime other) const { return DateTime() == other.DateTime(); }
    std::string ToString(std::string_view format = {}) const { return DateTime().ToString(format); }

    Json ToJson(JsonForm form) const;
    void ReadJson(const Json& json);

private:
    SecureLong _ticks;
};

/// A masked text. A blank one is stored as the empty text.
class SecureString {
public:
    SecureString() = default;
    SecureString(std::string_view text);
    SecureString(const std::string& text) : SecureString(std::string_view(text)) {}
    SecureString(const char* text) : SecureString(std::string_view(text)) {}

    std::string Value() const;
    operator std::string() const { return Value(); }
    std::string ToString() const { return Value(); }

    /// These three count in UTF-16 units. A bad index throws std::invalid_argument.
    int Length() const { return static_cast<int>(_value.size()); }
    char16_t operator[](int index) const;
    std::u16string ToCharArray() const;

    bool Equals(std::string_view text) const { return Value() == text; }
    friend bool operator==(const SecureString& a, const SecureString& b) { return a.Value() == b.Value(); }
    template <std::convertible_to<std::string_view> Text>
    friend bool operator==(const SecureString& a, const Text& b) {
        return a.Equals(b);
    }
    friend SecureString operator+(const SecureString& a, const SecureString& b) { return a.Value() + b.Value(); }

    Json ToJson(JsonForm form) const;
    void ReadJson(const Json& json);

private:
    std::u16string _value;
    std::uint8_t _dummy = 0;
};

}  // namespace Orvane::Brel

template <class Plain>
struct std::hash<Orvane::Brel::Secure<Plain>> : std::hash<Plain> {};
template <>
struct std::hash<Orvane::Brel::SecureDateTime> : std::hash<std::int64_t> {};
template <>
struct std::hash<Orvane::Brel::SecureString> : std::hash<std::string> {};
