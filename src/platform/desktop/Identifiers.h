#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Platform {

class DesktopFiles;
class IFiles;

/// 32 random hexadecimal digits.
std::string NewIdentifier();
/// The longest identifier that a stored file may hold.
inline constexpr std::size_t MaxIdentifierLength = 64;
/// Letters, digits, '-' and '_', at most MaxIdentifierLength of them: what NewIdentifier and a UUID give.
bool IsIdentifier(std::string_view text);
/// The id of the player whose records are in the data folder, when they are the only player's there and their
/// folder names its owner.
std::optional<std::string> OnlyRecordsOwner(const IFiles& files);

/// Finds an identifier that was lost, or nothing.
using Recovery = std::function<std::optional<std::string>()>;
/// The identifier in the data folder's file `name`, made at the first call. It is kept twice, in `name` and
/// "<name>.copy": a copy that is missing or damaged is mended from the other, and a damaged one is first set aside
/// as "<...>.damaged". Only when neither holds one does `recover` have a say before a new one is made. Throws
/// FileError.
std::string StoredIdentifier(IFiles& files, std::string_view name, const Recovery& recover = {});
/// As StoredIdentifier, and both copies are kept in place (DesktopFiles::KeepInPlace): a data folder removed while the
/// game runs comes back with them, so that the next start is the same device.
std::string HeldIdentifier(DesktopFiles& files, std::string_view name, const Recovery& recover = {});
/// 32 hexadecimal digits that depend on all of `bytes`.
std::string Fingerprint(std::string_view bytes);

}  // namespace Orvane::Platform
