/*
 * Encrypts and decrypts text with a key that is derived anew for each call. The secret key is
 * reduced once, in the constructor, to a password that feeds the derivation, while the public key
 * sets the length of the salt and is mixed into it. GetEncrypt appends that salt to its result,
 * and GetDecrypt must read it back from the end before it can derive the same key. Both hold the
 * same flag while they run.
 */
#include "foundation/crypto/Cryptography.h"

#include "engine/core/Format.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "foundation/crypto/Crypto.h"
#include "foundation/crypto/KeySettings.h"
#include "foundation/crypto/SubtractiveRandom.h"

namespace Orvane::Brel {

namespace {

// No cipher text records this count or the key size, so changing either makes existing texts
// unreadable.
constexpr int Iterations = 1024;
// Also the length of the password, which must equal the AES block size because it serves as the
// vector.
constexpr std::size_t KeySize = 16;
constexpr int LongestFreePublicKey = 96;

auto MarkUsed(std::atomic<bool>& isUsed) {
    // Tests and sets in one atomic step. A refused call throws before it has a guard, so it cannot
    // clear the flag of the call still running. The caller must keep the guard in a variable, or
    // the flag is cleared at once.
    if (isUsed.exchange(true)) throw CryptoError("[Cryptography].GetEncrypt() is Used");
    return ScopeExit([&isUsed] { isUsed = false; });
}

}  // namespace

Cryptography::Cryptography() : Cryptography(DefaultPublicKey(), DefaultSecretKey()) {}

Cryptography::Cryptography(std::string_view publicKey, std::string_view secretKey)
    : _publicKey(publicKey), _password(GetSalt(GetSalt(secretKey)).substr(0, KeySize)) {
    if (Strings::IsBlank(publicKey) || Strings::IsBlank(secretKey))
        throw std::invalid_argument("pub or secret is Empty");
    // Up to 96 units any length will do; beyond that 97 is refused and 112 accepted.
    if (_publicKey.Length() > LongestFreePublicKey && _publicKey.Length() % 16 != 0) throw std::invalid_argument("pub");
    if (_password.size() < KeySize) throw std::invalid_argument("secret");
}

const std::string& Cryptography::DefaultPublicKey() {
    return KeySettings::Get().save.PublicKey;
}

const std::string& Cryptography::DefaultSecretKey() {
    return KeySettings::Get().save.SecretKey;
}

std::string Cryptography::GetEncrypt(std::string_view text) {
    const auto used = MarkUsed(_isUsed);
    std::string salt = Crypto::RandomBytes(_publicKey.Length());
    // The sum wraps within a byte: 0xF0 plus 0x20 gives 0x10. This mixed salt is the one written
    // out, so decryption uses it as it stands and never undoes the addition.
    for (int i = 0; i < _publicKey.Length(); ++i) salt[i] = static_cast<char>(salt[i] + _publicKey[i]);
    const std::string hex = Strings::ToHex(salt);
    // A public key of 16 units gives 16 salt bytes, 32 digits and the ending "32".
    return Strings::ToBase64(Crypto::AesCbcEncrypt(text, DeriveKey(salt), _password)) + hex +
           std::to_string(hex.size());
}

std::string Cryptography::GetDecrypt(std::string_view cipherText) {
    const auto used = MarkUsed(_isUsed);
    // Nothing separates the count from the salt, so only this key can tell how many digits it has.
    const std::size_t countDigits = std::to_string(2 * _publicKey.Length()).size();
    // The count takes 2 digits for a key of 16 units ("32") and 3 for one of 50 ("100").
    if (cipherText.size() < countDigits) throw CryptoError("The cipher text is too short.");
    const std::string_view body = cipherText.substr(0, cipherText.size() - countDigits);
    const auto count = ParseInt(cipherText.substr(body.size()));
    // Without the upper bound the subtraction below would wrap round, as sizes are unsigned.
    if (!count || *count < 0 || *count > std::ssize(body))
        throw CryptoError("The cipher text does not end in the length of its salt.");

    const std::size_t saltStart = body.size() - *count;
    const std::string key = DeriveKey(Strings::FromHex(body.substr(saltStart)));
    const std::string plain = Crypto::AesCbcDecrypt(Strings::FromBase64(body.substr(0, saltStart)), key, _password);
    return Strings::DecodeText(plain);
}

std::string Cryptography::GetSHA256(std::string_view text) {
    return Crypto::Sha256Hex(text);
}

std::string Cryptography::GetSalt(std::string_view text) {
    std::uint16_t seed = 0;
    // Folds the UTF-16 units into one 16-bit seed: "ab" gives 0x61 ^ 0x62 = 3, and an empty text
    // gives 0.
    for (const char16_t unit : Strings::ToUtf16(text)) seed ^= unit;
    return SubtractiveRandom::SaltText(seed);
}

std::string Cryptography::DeriveKey(std::string_view salt) const {
    return Crypto::Pbkdf2Sha256(_password, salt, Iterations, KeySize);
}

}  // namespace Orvane::Brel
