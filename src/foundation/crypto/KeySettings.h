#pragma once

#include <filesystem>
#include <string>

namespace Orvane::Brel {

/// A pair of key texts. Never log one.
struct SecureKey {
    std::string PublicKey;
    std::string SecretKey;
};

/// The key pairs of assets/settings/keys.json. Changing `save` makes every existing save file unreadable.
struct KeySettings {
    SecureKey save;
    SecureKey tables;
    SecureKey preferences;
    SecureKey events;

    /// The application's keys, read on first use.
    static const KeySettings& Get();
    /// For tools. Throws an error that names the file and quotes nothing of it.
    static KeySettings Load(const std::filesystem::path& file);
};

}  // namespace Orvane::Brel
