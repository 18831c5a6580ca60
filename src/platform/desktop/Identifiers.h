#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Orvane::Platform {

class IFiles;

/// 32 random hexadecimal digits.
std::string NewIdentifier();
/// The longest identifier that a stored file may hold.
inline constexpr std::size_t MaxIdentifierLength = 64;
/// Letters, digits, '-' and '_', at most MaxIdentifierLength of them: what NewIdentifier and a UUID give.
bool IsIdentifier(std::string_view text);
/// The identifier in the data folder's file `name`, made at the first call. It is kept twice, in `name` and
/// "<name>.copy": a copy that is missing or damaged is mended from the other, and a damaged one is first set aside
/// as "<...>.damaged". Throws FileError.
std::string StoredIdentifier(IFiles& files, std::string_view name);
/// 32 hexadecimal digits that depend on all of `bytes`.
std::string Fingerprint(std::string_view bytes);

}  // namespace Orvane::Platform
