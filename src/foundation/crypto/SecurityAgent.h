#pragma once

#include <string>
#include <string_view>

#include "foundation/crypto/KeySettings.h"

namespace Orvane::Brel {

/// The cipher of the table archive and of SecurePrefs: AES-256-CBC in Base64, with the pair's public text as the key
/// and its secret text as the initialisation vector. Equal texts give equal cipher texts.
class SecurityAgent {
public:
    std::string Encrypt(std::string_view data) const;
    /// Throws for a text that is not Base64 or was not made with this pair.
    std::string Decrypt(std::string_view data) const;

    /// Digits that depend only on `data`.
    static std::string GetSalt(std::string_view data);
    /// The digest in lower-case hexadecimal.
    static std::string EncryptSHA256(std::string_view data);

private:
    friend struct SecurityAgentFactory;
    explicit SecurityAgent(SecureKey keys) : _keys(std::move(keys)) {}

    SecureKey _keys;
};

struct SecurityAgentFactory {
    /// Throws std::invalid_argument unless the public text has 32 characters and the secret text 16.
    static SecurityAgent Create(SecureKey keys);
};

}  // namespace Orvane::Brel
