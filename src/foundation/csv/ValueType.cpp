/*
 * Builds the names by which messages refer to types: fixed words for the leaf kinds, and the C++
 * type name with points for the rest.
 */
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
        // Lists recurse, so a list of lists of Int32 is "Int32[][]".
        case ValueKind::List: return element().FullName() + "[]";
        case ValueKind::Reference: return referred().FullName();
        default: {
            // Scopes are joined by points, as the tables' messages name types.
            std::string name = TypeName(*id);
            for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
                name.replace(at, 2, ".");
            return name;
        }
    }
}

std::string ValueType::Name() const {
    const std::string name = FullName();
    // Searching back from the first '<' keeps scopes inside template arguments out of it:
    // "A.Box<B.Item>" gives "Box<B.Item>", not "Item>".
    const auto scope = name.rfind('.', name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace Orvane::Brel
