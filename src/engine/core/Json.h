#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Orvane {

/// Text that is not JSON, or a value that is not of the type asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order, integers all their 64 bits, and floating-point numbers read back exactly.
///
///     Json request = Json::Object({{"score", 12}, {"tags", Json::Array({"a", "b"})}});
///     request["name"] = nickname;
///     int rank = Json::Parse(reply).At("rank").AsInt();
///
/// JsonMapping.h converts whole types.
class Json {
public:
    using ElementList = std::vector<Json>;
    using MemberList = std::vector<std::pair<std::string, Json>>;
    static constexpr int MaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> Flag>
    Json(Flag value) : _value(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : _value(static_cast<std::int64_t>(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array();
    static Json Array(ElementList elements);
    static Json Array(std::initializer_list<Json> elements);
    static Json Object();
    static Json Object(std::initializer_list<std::pair<std::string, Json>> members);

    /// Throws JsonError, also for nesting beyond MaxDepth.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact, or one member a line when `indent` is above 0. NaN and the infinities are written as texts.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<ElementList>(_value); }
    bool IsObject() const { return std::holds_alternative<MemberList>(_value); }

    /// Each throws JsonError when the value does not fit. A number may also be given as a text, and an integer as 3.0.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const ElementList& Elements() const;
    const MemberList& Members() const;

    /// The number of elements or members; 0 for anything else.
    std::size_t Size() const;
    /// The member called `name`; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Throws JsonError when it is missing.
    const Json& At(std::string_view name) const;
    const Json& At(std::size_t index) const;
    /// A null value when it is missing, so that lookups can be chained.
    const Json& operator[](std::string_view name) const;
    /// Adds the member when it is missing; a null value becomes an object.
    Json& operator[](std::string_view name);
    void Remove(std::string_view name);
    /// Appends an element; a null value becomes an array.
    void Add(Json element);

    bool operator==(const Json& other) const;

private:
    class Reader;
    void Write(std::string& text, int indent, int depth) const;
    [[noreturn]] void ThrowExpected(std::string_view what) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ElementList, MemberList> _value;
};

}  // namespace Orvane
