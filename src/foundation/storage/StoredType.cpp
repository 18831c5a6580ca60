/*
 * Wraps a value's JSON in an envelope that names its type, and opens such envelopes again.
 * Register collects the known type names during static initialization, and Deserialize turns away
 * a file that names another.
 */
#include "foundation/storage/StoredType.h"

#include <set>

#include <fmt/format.h>

namespace Orvane::Brel {

namespace {

/// The envelope of every save file.
struct Wrapper {
    static constexpr std::string_view StoredTypeName = "Brel.Scripting.LocalSave.Wrapper, Brel.Scripting.Save";

    Json Data;
    std::string DataType;
    ORVANE_DESCRIBE(Wrapper, Data, DataType)
};

constexpr std::string_view LongNameSuffix = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Filled before main, and constant from then on.
std::set<std::string>& KnownNames() {
    // Built at the first call, so static initializers in any source file can register in any
    // order.
    static std::set<std::string> names;
    return names;
}

}  // namespace

// Both bounds are allowed: for 0 to 5, 5 passes and 6 throws.
void RequireWithin(std::string_view member, std::int64_t value, std::int64_t min, std::int64_t max) {
    if (value < min || value > max)
        throw ImplausibleValue(fmt::format("{}: {} is outside {} to {}", member, value, min, max));
}

void RequireReal(std::string_view member, double value, double min, double max) {
    // Written so that NaN fails too.
    if (!(value >= min && value <= max))
        throw ImplausibleValue(fmt::format("{}: {} is outside {} to {}", member, value, min, max));
}

bool StoredType::Register(std::string name) {
    return KnownNames().insert(std::move(name)).second;
}

std::string StoredType::Serialize(const void* value) const {
    return ToJson(Wrapper{value ? _write(value) : Json(), _name + std::string(LongNameSuffix)}, JsonForm::Typed).Dump();
}

std::shared_ptr<void> StoredType::Deserialize(std::string_view text) const {
    const auto wrapper = FromJson<Wrapper>(Json::Parse(text));
    if (!KnownNames().contains(wrapper.DataType.substr(0, wrapper.DataType.find(", Version="))))
        throw JsonError("DataType: names no known type");
    return _read(wrapper.Data);
}

}  // namespace Orvane::Brel
