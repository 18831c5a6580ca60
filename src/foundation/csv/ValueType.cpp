#include "foundation/csv/ValueType.h"

#include "engine/core/Log.h"

namespace Orvane::Brel {

std::string ValueType::FullName() const {
    switch (kind) {
        case ValueKind::Int32: return "Int32";
        case ValueKind::Int64: return "Int64";
        case ValueKind::Single: return "Single";
        case ValueKind::String: return "String";
        case ValueKind::Boolean: return "Boolean";
        case ValueKind::List: return element().FullName() + "[]";
        case ValueKind::Reference: return referred().FullName();
        default: return TypeName(*id);
    }
}

std::string ValueType::Name() const {
    const std::string name = FullName();
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Orvane::Brel
