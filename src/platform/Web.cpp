/*
 * Lowers header names both when setting and when looking up, so "ETag" is found as "etag"; setting
 * a name again replaces its value.
 */
#include "platform/Web.h"

#include "engine/core/Strings.h"

namespace Orvane::Platform {

void WebHeaders::Set(std::string_view name, std::string value) {
    _fields[Strings::ToLower(name)] = std::move(value);
}

std::string WebHeaders::Get(std::string_view name) const {
    const auto field = _fields.find(Strings::ToLower(name));
    return field == _fields.end() ? std::string() : field->second;
}

}  // namespace Orvane::Platform
