#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvane::Brel {

/// A key or vector of the wrong size, or cipher bytes that are damaged or were made with another key.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The cryptographic primitives. All arguments and results are raw bytes; Strings.h has hex and Base64.
namespace Crypto {

inline constexpr std::size_t AesBlockSize = 16;

/// AES in CBC mode with PKCS#7 padding; the key's 16, 24 or 32 bytes choose the strength.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Sha256(std::string_view bytes);
/// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
/// PBKDF2 with HMAC-SHA-256.
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// Unpredictable bytes, whatever the game's seed.
std::string RandomBytes(std::size_t count);
/// A random identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();

}  // namespace Crypto
}  // namespace Orvane::Brel
