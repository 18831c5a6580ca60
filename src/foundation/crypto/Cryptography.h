#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "foundation/secure/SecureValues.h"

namespace Orvane::Brel {

/// The save-file cipher: AES-128-CBC under a key that PBKDF2 derives from a fresh salt. A cipher text is the Base64 of
/// the cipher bytes, the salt in hexadecimal, and the number of those digits. See docs/foundation/storage.md.
///
/// An object serves one call at a time; one that overlaps another fails instead of waiting.
class Cryptography {
public:
    /// With the `save` pair of the key settings.
    Cryptography();
    /// Throws std::invalid_argument for a blank key, or a public key of over 96 units that is no multiple of 16.
    Cryptography(std::string_view publicKey, std::string_view secretKey);
    /// Of the same keys, and free for a call of its own.
    Cryptography(const Cryptography& other) : _publicKey(other._publicKey), _password(other._password) {}
    Cryptography& operator=(const Cryptography&) = delete;

    static const std::string& DefaultPublicKey();
    static const std::string& DefaultSecretKey();

    std::string GetEncrypt(std::string_view text);
    /// Throws CryptoError or FormatError for a text that is damaged or was made with other keys.
    std::string GetDecrypt(std::string_view cipherText);
    bool IsUsed() const { return _isUsed; }

    /// 64 lower-case hexadecimal digits.
    static std::string GetSHA256(std::string_view text);
    /// One step of the derivation of the password from the secret key.
    static std::string GetSalt(std::string_view text);

private:
    std::string DeriveKey(std::string_view salt) const;

    SecureString _publicKey;
    /// Also the initialisation vector.
    std::string _password;
    std::atomic<bool> _isUsed = false;
};

}  // namespace Orvane::Brel
