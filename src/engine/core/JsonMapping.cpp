/*
 * Holds the parts of the JSON conversion that need no template. BeginObject and WrapList shape
 * what the mappers write, while ElementsOf, FindMember and ReadInteger take stored values apart
 * and check them.
 */
#include "engine/core/JsonMapping.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace Orvane {

namespace JsonDetail {

constexpr std::string_view ValuesMember = "$values";

Json BeginObject(JsonForm form, std::string_view typeName) {
    Json json = Json::Object();
    // Added before any other member, and members keep their order, so "$type" leads the object.
    if (form == JsonForm::Typed) json[TypeMember] = typeName;
    return json;
}

Json WrapList(Json elements, std::string_view typeName) {
    Json json = BeginObject(JsonForm::Typed, typeName);
    json[ValuesMember] = std::move(elements);
    return json;
}

// The result refers into `list` or to a shared empty list, so `list` must outlive it.
const Json::ElementList& ElementsOf(const Json& list) {
    static const Json::ElementList none;
    if (list.IsNull()) return none;
    const Json* values = list.Find(ValuesMember);
    return (values ? *values : list).Elements();
}

const Json* FindMember(const Json& object, std::string_view name) {
    if (const Json* exact = object.Find(name)) return exact;
    // Members() throws when `object` is no object, so a described type cannot be read from a list
    // or a number.
    for (const auto& [key, value] : object.Members())
        if (Strings::EqualsIgnoreCase(key, name)) return &value;
    return nullptr;
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const std::int64_t value = json.AsLong();
    // Checked before the caller narrows the value: 300 for an 8-bit unsigned member throws instead
    // of becoming 44.
    if (value < min || value > max) throw JsonError(fmt::format("expected an integer from {} to {}", min, max));
    return value;
}

void ThrowInMember(std::string_view name, const JsonError& error) {
    // Each enclosing member puts its name in front, which gives a path such as "user: score:
    // expected an integer".
    throw JsonError(fmt::format("{}: {}", name, error.what()));
}

}  // namespace JsonDetail

void JsonMapper<std::string>::Read(const Json& json, std::string& value) {
    if (json.IsNull()) return value.clear();
    value = json.IsNumber() ? json.Dump() : json.AsString();
}

Json JsonMapper<DateTime>::Write(DateTime value, JsonForm) {
    return value.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
}

void JsonMapper<DateTime>::Read(const Json& json, DateTime& value) {
    const auto time = DateTime::TryParse(json.AsString());
    if (!time) throw JsonError("expected a date");
    value = *time;
}

}  // namespace Orvane
