#pragma once

#include <string>
#include <string_view>

namespace Orvane::Platform {

class IFiles;

/// 32 random hexadecimal digits.
std::string NewIdentifier();
/// The identifier in the data folder's file `name`, made at the first call. Throws FileError.
std::string StoredIdentifier(IFiles& files, std::string_view name);
/// 32 hexadecimal digits that depend on all of `bytes`.
std::string Fingerprint(std::string_view bytes);

}  // namespace Orvane::Platform
