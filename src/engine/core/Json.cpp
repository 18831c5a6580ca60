/*
 * Reads, holds and writes JSON values. Parse lets nlohmann's event parser drive Reader, which
 * builds the tree in place, and Dump walks the tree back into text through Write. Objects are
 * vectors of pairs searched from the front, which keeps the members' order and makes a lookup
 * linear. A value of the wrong type ends in ThrowExpected, which names what was wanted and what
 * was found.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace Orvane {

namespace {

/// The double that prints as `value` does: 0.1 for 0.1f, and not 0.10000000149.
double Widen(float value) {
    // 0.1f prints as 0.1, which parses to the double 0.1 and narrows to the same float, so that
    // double is kept. If the text does not parse, or narrows to something else, the plain
    // conversion stands; so it does for NaN, which equals nothing.
    const double printed = ParseDouble(ToString(value)).value_or(value);
    return static_cast<float>(printed) == value ? printed : value;
}

std::string Quote(std::string_view text) {
    // Bytes that are not valid UTF-8 become the replacement character; by default dump would throw
    // on them.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NumberText(double value) {
    const std::string text = ToString(value);
    if (!std::isfinite(value)) return Quote(text);
    // A text with neither point nor exponent gets ".0": the double 3 is written as 3.0, which the
    // parser reads back as a double and not as an integer.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

}  // namespace

/// Builds a value from the parser's events.
class Json::Reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        // The parser reports non-negative integers here. Those above the signed 64-bit maximum,
        // from 9223372036854775808 on, are kept as doubles and may lose their last digits.
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Object()); }
    bool key(std::string& name) override {
        _name = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }

    // The parser's own message quotes the text, which may hold keys.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    // Where the next value goes: the root, a new last element of the innermost open array, or the
    // member last named by key(). A repeated name finds the member already there, so the later
    // value replaces the earlier one in its old position.
    Json& NextPlace() {
        if (_open.empty()) return result;
        if (auto* elements = std::get_if<ElementList>(&_open.back()->_value)) return elements->emplace_back();
        return (*_open.back())[_name];
    }
    bool Put(Json value) {
        NextPlace() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        // 128 containers may be open at once; the 129th throws. For parsed values this also bounds
        // how deep Write calls itself.
        if (_open.size() >= MaxDepth) throw JsonError("JSON nested too deeply");
        _open.push_back(&(NextPlace() = std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    // The open containers, outermost first. The pointers stay valid because an outer container
    // gets no new element until the inner one is closed, so its vector does not move meanwhile.
    std::vector<Json*> _open;
    std::string _name;
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both go through a temporary, as `other` may be a part of this value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    Json taken(std::move(other));
    _value = std::move(taken._value);
    return *this;
}

Json Json::Array() {
    return Array(ElementList());
}

Json Json::Array(ElementList elements) {
    Json json;
    json._value = std::move(elements);
    return json;
}

Json Json::Array(std::initializer_list<Json> elements) {
    return Array(ElementList(elements));
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members) {
    Json json;
    json._value = MemberList(members);
    return json;
}

Json Json::Parse(std::string_view text) {
    Reader reader;
    // The returned flag needs no check: parse_error throws on malformed text, and Open on too deep
    // a nesting.
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    std::string text;
    Write(text, indent, 0);
    return text;
}

void Json::Write(std::string& text, int indent, int depth) const {
    if (IsNull()) {
        text += "null";
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else if (IsNumber()) {
        text += IsInteger() ? std::to_string(AsLong()) : NumberText(AsDouble());
    } else if (IsString()) {
        text += Quote(AsString());
    } else {
        // Does nothing in the compact form. With an indent of 2, the members of the outermost
        // object start after 2 spaces, those of an object inside it after 4.
        const auto breakLine = [&](int level) {
            if (indent > 0)
                text.append("\n").append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(level), ' ');
        };
        text += IsArray() ? '[' : '{';
        for (std::size_t i = 0; i < Size(); ++i) {
            if (i > 0) text += ',';
            breakLine(depth + 1);
            if (IsObject()) text += Quote(Members()[i].first) + (indent > 0 ? ": " : ":");
            (IsObject() ? Members()[i].second : Elements()[i]).Write(text, indent, depth + 1);
        }
        // An empty container stays on one line, as [] or {}.
        if (Size() > 0) breakLine(depth);
        text += IsArray() ? ']' : '}';
    }
}

void Json::ThrowExpected(std::string_view what) const {
    // Indexed by the variant's current alternative, so the order must follow the types listed for
    // `_value`.
    constexpr std::string_view Kinds[] = {"null",   "a flag",   "an integer", "a number",
                                          "a text", "an array", "an object"};
    throw JsonError(fmt::format("expected {}, found {}", what, Kinds[_value.index()]));
}

bool Json::AsBool() const {
    if (!IsBool()) ThrowExpected("a flag");
    return std::get<bool>(_value);
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    // AsLong has already accepted 3.0 or a number given as a text; 2147483648 passes there and is
    // refused here.
    if (!std::in_range<int>(value)) ThrowExpected("at most 32 bits");
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    // Takes 3.0 but not 3.5. NaN fails the first comparison and the infinities the second, and the
    // bound of 2^63 keeps the cast within range.
    if (const double* real = std::get_if<double>(&_value);
        real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    if (const auto parsed = IsString() ? ParseLong(AsString()) : std::nullopt) return *parsed;
    ThrowExpected("an integer");
}

float Json::AsFloat() const {
    const double value = AsDouble();
    const auto narrow = static_cast<float>(value);
    // A finite 1e39 would turn into infinity as a float and is refused; a value that was infinite
    // already passes.
    if (std::isinf(narrow) && std::isfinite(value)) ThrowExpected("a single-precision number");
    return narrow;
}

double Json::AsDouble() const {
    // Integers beyond 2^53 may be rounded, as a double has 53 bits of precision.
    if (IsInteger()) return static_cast<double>(AsLong());
    if (IsNumber()) return std::get<double>(_value);
    if (const auto parsed = IsString() ? ParseDouble(AsString()) : std::nullopt) return *parsed;
    ThrowExpected("a number");
}

const std::string& Json::AsString() const {
    if (!IsString()) ThrowExpected("a text");
    return std::get<std::string>(_value);
}

const Json::ElementList& Json::Elements() const {
    if (!IsArray()) ThrowExpected("an array");
    return std::get<ElementList>(_value);
}

const Json::MemberList& Json::Members() const {
    if (!IsObject()) ThrowExpected("an object");
    return std::get<MemberList>(_value);
}

std::size_t Json::Size() const {
    if (IsArray()) return Elements().size();
    return IsObject() ? Members().size() : 0;
}

// The first match wins, as Object does not check its list for repeated names. The pointer holds
// only until members are added or removed.
const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& member : Members())
        if (member.first == name) return &member.second;
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) return *member;
    throw JsonError(fmt::format("the member \"{}\" is missing", name));
}

const Json& Json::At(std::size_t index) const {
    // Elements() throws for anything but an array, before the index is compared.
    if (index >= Elements().size()) throw JsonError(fmt::format("element {} is missing", index));
    return Elements()[index];
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null stands for whatever is missing, also when this value is no object. On a
    // const value, json["a"]["b"] is therefore null when "a" is absent.
    static const Json missing;
    const Json* member = Find(name);
    return member ? *member : missing;
}

// The reference lasts only until another member is added or removed, as that may move the members
// in their vector.
Json& Json::operator[](std::string_view name) {
    if (IsNull()) _value = MemberList();
    if (!IsObject()) ThrowExpected("an object");
    auto& members = std::get<MemberList>(_value);
    for (auto& member : members)
        if (member.first == name) return member.second;
    return members.emplace_back(name, Json()).second;
}

void Json::Remove(std::string_view name) {
    // Erases every member of that name, and leaves a value that is no object as it is.
    if (auto* members = std::get_if<MemberList>(&_value))
        std::erase_if(*members, [name](const auto& member) { return member.first == name; });
}

// `element` is a separate value by the time the list grows, so a copy of this value or of a part
// of it can be added to it.
void Json::Add(Json element) {
    if (IsNull()) _value = ElementList();
    if (!IsArray()) ThrowExpected("an array");
    std::get<ElementList>(_value).push_back(std::move(element));
}

bool Json::operator==(const Json& other) const {
    // Kind and member order both count: the integer 1 differs from the double 1.0, and
    // {"a":1,"b":2} from {"b":2,"a":1}.
    return _value == other._value;
}

}  // namespace Orvane
