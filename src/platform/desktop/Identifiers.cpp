#include "platform/desktop/Identifiers.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/desktop/DesktopFiles.h"

namespace Orvane::Platform {
namespace {

constexpr int IdentifierBytes = 16;
/// A line and a little: whatever is bigger is no identifier.
constexpr std::size_t IdentifierFileBytes = 256;

/// The trimmed text of `file`; empty when it is missing. A file too large to hold an identifier gives a text that is
/// none, so that it is set aside.
std::string ReadIdentifier(const IFiles& files, const std::filesystem::path& file) {
    if (!files.FileExists(file)) return {};
    try {
        return Strings::Trim(files.Read(file, IdentifierFileBytes));
    } catch (const FileTooLarge&) {
        return "\n";
    }
}

std::string ToDigits(const unsigned char* bytes) {
    return Strings::ToHex({reinterpret_cast<const char*>(bytes), IdentifierBytes});
}

/// What a player's record folder is named after the id `text`.
std::string FolderNameOf(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return Strings::ToHex({reinterpret_cast<const char*>(digest.data()), digest.size()});
}

bool IsFolderName(std::string_view name) {
    return name.size() == 2 * SHA256_DIGEST_LENGTH &&
           std::ranges::all_of(name, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

std::string NewIdentifier() {
    std::array<unsigned char, IdentifierBytes> bytes;
    if (RAND_bytes(bytes.data(), IdentifierBytes) != 1) throw std::runtime_error("The system gives no random numbers");
    return ToDigits(bytes.data());
}

bool IsIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= MaxIdentifierLength && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
    });
}

std::optional<std::string> OnlyRecordsOwner(const IFiles& files) {
    std::vector<std::filesystem::path> players;
    for (const std::filesystem::path& folder : files.ListFolders(files.DataFolder()))
        if (IsFolderName(folder.filename().string())) players.push_back(folder);
    if (players.size() != 1) return std::nullopt;
    std::string owner = ReadIdentifier(files, players.front() / RecordsOwnerName);
    if (!IsIdentifier(owner) || FolderNameOf(owner) != players.front().filename().string()) return std::nullopt;
    return owner;
}

std::array<std::filesystem::path, 2> CopiesOf(const IFiles& files, std::string_view name) {
    return {files.DataFolder() / name, files.DataFolder() / (std::string(name) + ".copy")};
}

std::string StoredIdentifier(IFiles& files, std::string_view name, const Recovery& recover) {
    const std::array<std::filesystem::path, 2> copies = CopiesOf(files, name);
    std::array<std::string, 2> held;
    for (std::size_t i = 0; i < copies.size(); ++i) held[i] = ReadIdentifier(files, copies[i]);
    auto sound = std::ranges::find_if(held, IsIdentifier);
    // A copy cut short may still read as an identifier. Of two that disagree, the one whose records are here holds,
    // or else the one of which the other is the beginning.
    if (IsIdentifier(held[0]) && IsIdentifier(held[1]) && held[0] != held[1]) {
        const std::optional<std::string> owner = recover ? recover() : std::nullopt;
        if (owner && std::ranges::count(held, *owner) > 0)
            sound = std::ranges::find(held, *owner);
        else if (held[1].starts_with(held[0]))
            sound = held.begin() + 1;
    }
    // Either copy can stand in for the other, so one damaged file costs nothing. Only without any does a new one start.
    std::optional<std::string> recovered;
    if (sound == held.end() && recover) recovered = recover();
    if (recovered) Log::Warning(fmt::format("Taking {} back from the player's records", name));
    const std::string identifier = sound != held.end() ? *sound : recovered ? *recovered : NewIdentifier();
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (held[i] == identifier) continue;
        try {
            if (files.FileExists(copies[i]) && !held[i].empty()) {
                Log::Warning(fmt::format("Setting {} aside: it holds no identifier, or another than the player's",
                                         copies[i].string()));
                files.Move(copies[i], std::filesystem::path(copies[i]) += ".damaged");
            }
            files.Write(copies[i], identifier + "\n");
        } catch (const FileError&) {
            // A new identifier that is not kept would be another at the next start; a kept one only lacks its copy.
            if (sound == held.end() && !recovered) throw;
            Log::Exception();
        }
    }
    return identifier;
}

std::string HeldIdentifier(DesktopFiles& files, std::string_view name, const Recovery& recover) {
    std::string identifier = StoredIdentifier(files, name, recover);
    for (const std::filesystem::path& copy : CopiesOf(files, name)) files.KeepInPlace({copy, identifier + "\n"});
    return identifier;
}

std::string Fingerprint(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return ToDigits(digest.data());
}

}  // namespace Orvane::Platform
