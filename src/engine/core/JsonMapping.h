#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>

#include "engine/core/DateTime.h"
#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

// ToJson and FromJson convert numbers, texts, enumerations, DateTime, optionals, smart pointers, lists, sets, maps and
// every type with ORVANE_DESCRIBE.
//
// A type with a form of its own has the members `Json ToJson(JsonForm) const` and `void ReadJson(const Json&)`, or
// else a specialisation of JsonMapper. To name itself in save files, a type states
//
//     static constexpr std::string_view StoredTypeName = "Orvane.Core.Datas.UserData, Orvane";
//
// Without that it is stored as "<its described name>, Orvane".

namespace Orvane {

enum class JsonForm {
    Plain,
    /// As in save files: every object begins with "$type", and a list is {"$type", "$values"}.
    Typed,
};

/// Specialisations have `static Json Write(const T&, JsonForm)` and `static void Read(const Json&, T&)`.
template <class T>
struct JsonMapper;

template <class T>
Json ToJson(const T& value, JsonForm form = JsonForm::Plain) {
    return JsonMapper<T>::Write(value, form);
}

/// Reads either form into `value`. Members that the text lacks keep their values, those that the type lacks are
/// ignored, and collections are replaced. Throws JsonError, naming the member, and may then leave `value` partly
/// filled.
template <class T>
void FromJson(const Json& json, T& value) {
    JsonMapper<T>::Read(json, value);
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonMapper<T>::Read(json, value);
    return value;
}

namespace JsonDetail {

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;
template <class T>
concept SelfMapped = requires(T& value, const Json& json) { value.ReadJson(json); };
template <class T>
concept Collection = std::ranges::range<T> && !Text<T> && !SelfMapped<T> && !Described<T>;
template <class T>
concept Map = Collection<T> && requires { typename T::mapped_type; };
template <class T>
concept Pointer = requires(T& pointer) {
    typename T::element_type;
    pointer.reset();
};

inline constexpr std::string_view TypeMember = "$type";

Json BeginObject(JsonForm form, std::string_view typeName);
Json WrapList(Json elements, std::string_view typeName);
/// The elements of a list in either form; none for null.
const Json::ElementList& ElementsOf(const Json& list);
/// The member called `name`, else one that differs from it in case only.
const Json* FindMember(const Json& object, std::string_view name);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
[[noreturn]] void ThrowInMember(std::string_view name, const JsonError& error);

template <class T>
void ReadMember(const Json& json, std::string_view name, T& value) {
    try {
        FromJson(json, value);
    } catch (const JsonError& error) {
        ThrowInMember(name, error);
    }
}

}  // namespace JsonDetail

/// What "$type" says for a T.
template <class T>
std::string StoredTypeNameOf() {
    if constexpr (requires { T::StoredTypeName; })
        return std::string(T::StoredTypeName);
    else if constexpr (Described<T>)
        return std::string(T::DescribedName) + ", Orvane";
    else
        return JsonDetail::Map<T> ? "Dictionary" : "List";
}

template <JsonDetail::SelfMapped T>
struct JsonMapper<T> {
    static Json Write(const T& value, JsonForm form) { return value.ToJson(form); }
    static void Read(const Json& json, T& value) { value.ReadJson(json); }
};

template <Described T>
    requires(!JsonDetail::SelfMapped<T>)
struct JsonMapper<T> {
    static Json Write(const T& value, JsonForm form) {
        Json json = JsonDetail::BeginObject(form, StoredTypeNameOf<T>());
        ForEachMember(value, [&](std::string_view name, const auto& member) { json[name] = ToJson(member, form); });
        return json;
    }
    static void Read(const Json& json, T& value) {
        if (json.IsNull()) return;
        ForEachMember(value, [&](std::string_view name, auto& member) {
            if (const Json* stored = JsonDetail::FindMember(json, name)) JsonDetail::ReadMember(*stored, name, member);
        });
    }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct JsonMapper<T> {
    static Json Write(T value, JsonForm) { return value; }
    static void Read(const Json& json, T& value) {
        if constexpr (std::same_as<T, bool>)
            value = json.AsBool();
        else if constexpr (std::same_as<T, float>)
            value = json.AsFloat();
        else if constexpr (std::same_as<T, double>)
            value = json.AsDouble();
        else if constexpr (sizeof(T) == sizeof(std::int64_t))
            value = static_cast<T>(json.AsLong());
        else
            value = static_cast<T>(
                JsonDetail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

/// Written as its number; read from that or from its name.
template <class T>
    requires std::is_enum_v<T>
struct JsonMapper<T> {
    static Json Write(T value, JsonForm) { return static_cast<std::int64_t>(value); }
    static void Read(const Json& json, T& value) {
        std::optional<T> named;
        if constexpr (DescribedEnum<T>)
            if (json.IsString()) named = ParseEnum<T>(json.AsString());
        value = named ? *named : static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    }
};

/// Null reads as the empty text, and a number as its digits.
template <>
struct JsonMapper<std::string> {
    static Json Write(const std::string& value, JsonForm) { return value; }
    static void Read(const Json& json, std::string& value);
};

/// ISO 8601, with the zone marker of its kind.
template <>
struct JsonMapper<DateTime> {
    static Json Write(DateTime value, JsonForm);
    static void Read(const Json& json, DateTime& value);
};

template <>
struct JsonMapper<Json> {
    static Json Write(const Json& value, JsonForm) { return value; }
    static void Read(const Json& json, Json& value) { value = json; }
};

template <class T>
struct JsonMapper<std::optional<T>> {
    static Json Write(const std::optional<T>& value, JsonForm form) { return value ? ToJson(*value, form) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) {
        if (json.IsNull()) return value.reset();
        FromJson(json, value ? *value : value.emplace());
    }
};

template <JsonDetail::Pointer T>
struct JsonMapper<T> {
    static Json Write(const T& value, JsonForm form) { return value ? ToJson(*value, form) : Json(); }
    static void Read(const Json& json, T& value) {
        if (json.IsNull()) return value.reset();
        if (!value) value = std::make_unique<typename T::element_type>();
        FromJson(json, *value);
    }
};

template <JsonDetail::Collection T>
    requires(!JsonDetail::Map<T>)
struct JsonMapper<T> {
    using Element = std::ranges::range_value_t<T>;

    static Json Write(const T& list, JsonForm form) {
        Json json = Json::Array();
        for (const Element& element : list) json.Add(ToJson(element, form));
        if (form == JsonForm::Typed) return JsonDetail::WrapList(std::move(json), StoredTypeNameOf<T>());
        return json;
    }
    static void Read(const Json& json, T& list) {
        const auto& elements = JsonDetail::ElementsOf(json);
        if constexpr (requires { list.clear(); }) {
            list.clear();
            for (const Json& element : elements) list.insert(list.end(), FromJson<Element>(element));
        } else {
            if (elements.size() > list.size()) throw JsonError("too many elements");
            list = {};
            for (std::size_t i = 0; i < elements.size(); ++i) FromJson(elements[i], list[i]);
        }
    }
};

/// Keys may be texts, integers or enumerations.
template <JsonDetail::Map T>
struct JsonMapper<T> {
    static Json Write(const T& map, JsonForm form) {
        Json json = JsonDetail::BeginObject(form, StoredTypeNameOf<T>());
        for (const auto& [key, value] : map) json[Orvane::ToString(key)] = ToJson(value, form);
        return json;
    }
    static void Read(const Json& json, T& map) {
        map.clear();
        if (json.IsNull()) return;
        for (const auto& [name, value] : json.Members())
            if (name != JsonDetail::TypeMember)
                JsonDetail::ReadMember(value, name, map[FromJson<typename T::key_type>(name)]);
    }
};

}  // namespace Orvane
