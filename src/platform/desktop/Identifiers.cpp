#include "platform/desktop/Identifiers.h"

#include <array>

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/Strings.h"
#include "platform/Files.h"

namespace Orvane::Platform {
namespace {

constexpr int IdentifierBytes = 16;

std::string ToDigits(const unsigned char* bytes) {
    return Strings::ToHex({reinterpret_cast<const char*>(bytes), IdentifierBytes});
}

}  // namespace

std::string NewIdentifier() {
    std::array<unsigned char, IdentifierBytes> bytes;
    if (RAND_bytes(bytes.data(), IdentifierBytes) != 1) throw std::runtime_error("The system gives no random numbers");
    return ToDigits(bytes.data());
}

std::string StoredIdentifier(IFiles& files, std::string_view name) {
    const std::filesystem::path file = files.DataFolder() / name;
    std::string identifier = files.FileExists(file) ? Strings::Trim(files.Read(file)) : std::string();
    if (identifier.empty()) {
        identifier = NewIdentifier();
        files.Write(file, identifier + "\n");
    }
    return identifier;
}

std::string Fingerprint(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return ToDigits(digest.data());
}

}  // namespace Orvane::Platform
