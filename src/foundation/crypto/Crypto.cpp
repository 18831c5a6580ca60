/*
 * Wraps OpenSSL so that raw bytes go in and out as strings, with no state kept between calls. Both
 * AES directions share AesCbc and differ only in its last argument. Failed OpenSSL calls end in
 * Require, which turns them into a CryptoError.
 */
#include "foundation/crypto/Crypto.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Strings.h"

namespace Orvane::Brel::Crypto {

namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* message) {
    if (succeeded) return;
    // OpenSSL queues its errors per thread, and one left behind could be taken for the failure of
    // a later, unrelated call.
    ERR_clear_error();
    throw CryptoError(message);
}

// OpenSSL gets the key as a bare pointer and reads as many bytes as the cipher needs, so the size
// must pick the cipher.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CryptoError("The key has the wrong size.");
    }
}

std::string AesCbc(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    // The vector too is passed without a length, and a shorter one would be read past its end.
    Require(iv.size() == AesBlockSize, "The initialisation vector has the wrong size.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of plain text become 32,
    // and 16 become 32 as well.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0, tail = 0;
    Require(context && EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, In(key), In(iv), encrypt) &&
                EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)),
            "The cipher failed.");
    // The last block comes only now, behind the body. Empty input fails here when decrypting,
    // because even an empty plain text has a block of padding.
    Require(EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
            "Bad padding: the cipher text is damaged or was made with another key.");
    // Cuts off the unused room. Decrypting those 32 bytes gives a body of 16 and a tail of 4,
    // hence the 20 bytes again.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return AesCbc(plain, key, iv, true);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return AesCbc(cipher, key, iv, false);
}

std::string Sha256(std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha256(), nullptr), "The digest failed.");
    return digest;
}

std::string Sha256Hex(std::string_view bytes) {
    return Strings::ToHex(Sha256(bytes));
}

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string key(length, '\0');
    Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), In(salt), Length(salt), iterations,
                              EVP_sha256(), Length(key), Out(key)),
            "The key derivation failed.");
    return key;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because a failure can also be -1, which would pass as true.
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "The system has no random bytes to give.");
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // The masks keep the random low bits: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF in the
    // next line.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4,
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // of the standard variant.
    std::string text = Strings::ToHex(bytes);
    // Each position counts the hyphens already put in, so the order must stay ascending. The 32
    // digits become groups of 8, 4, 4, 4 and 12.
    for (const int position : {8, 13, 18, 23}) text.insert(position, "-");
    return text;
}

}  // namespace Orvane::Brel::Crypto
