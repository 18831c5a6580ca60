/*
 * Enciphers texts with one key pair and derives the salt and the hash that SecurePrefs builds its
 * stored names from. Encrypt and Decrypt both go through RunCipher, and an agent is built from a
 * pair only by the factory, which checks the lengths first.
 */
#include "foundation/crypto/SecurityAgent.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/crypto/Crypto.h"
#include "foundation/crypto/SubtractiveRandom.h"

namespace Orvane::Brel {
namespace {

constexpr int PublicKeyLength = 32;
constexpr int SecretKeyLength = 16;

std::string RunCipher(decltype(&Crypto::AesCbcEncrypt) cipher, std::string_view bytes, const SecureKey& keys) {
    try {
        return cipher(bytes, keys.PublicKey, keys.SecretKey);
    } catch (const CryptoError& error) {
        // Logged here and rethrown unchanged, so callers still see a CryptoError.
        Log::Error(error.what());
        throw;
    }
}

}  // namespace

std::string SecurityAgent::Encrypt(std::string_view data) const {
    return Strings::ToBase64(RunCipher(Crypto::AesCbcEncrypt, data, _keys));
}

std::string SecurityAgent::Decrypt(std::string_view data) const {
    return Strings::DecodeText(RunCipher(Crypto::AesCbcDecrypt, Strings::FromBase64(data), _keys));
}

std::string SecurityAgent::GetSalt(std::string_view data) {
    std::uint8_t seed = 0;
    // XOR folds all bytes into one, so "ab" gives 0x61 ^ 0x62 = 3, as does "ba", and an empty text
    // gives 0.
    for (const char byte : data) seed ^= static_cast<std::uint8_t>(byte);
    return SubtractiveRandom::SaltText(seed);
}

std::string SecurityAgent::EncryptSHA256(std::string_view data) {
    return Crypto::Sha256Hex(data);
}

SecurityAgent SecurityAgentFactory::Create(SecureKey keys) {
    if (Strings::Utf16Length(keys.PublicKey) != PublicKeyLength ||
        Strings::Utf16Length(keys.SecretKey) != SecretKeyLength)
        throw std::invalid_argument("SecurityAgentFactory.Create::invalid key");
    return SecurityAgent(std::move(keys));
}

}  // namespace Orvane::Brel
