/*
 * Keeps preferences under hashed names with enciphered values, using one agent held in global
 * state. StoredName turns a key into its stored name, and Read and Write pass the value through
 * the agent on its way from or to Prefs. SetSecurityAgent has to run first, because StoredName
 * already needs the agent, so even HasKey and DeleteKey throw without one. DeleteAll, Save and
 * MigrationData do not touch the agent.
 */
#include "foundation/crypto/SecurePrefs.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "platform/Preferences.h"

namespace Orvane::Brel {
namespace {

struct CurrentAgent {
    std::optional<SecurityAgent> agent;
};

const SecurityAgent& Agent(std::string_view methodName) {
    if (const auto& agent = Global<CurrentAgent>().agent) return *agent;
    throw SecurePrefsException(SecurePrefsErrorCode::InvalidSecurityAgentInstance,
                               "Please Setting SecurityAgent Instance First.", methodName);
}

// The name is the hash of the key followed by its own salt; the agent's key pair plays no part in
// it. Any change to the salt or the hash leaves existing entries out of reach.
std::string StoredName(std::string_view key, std::string_view methodName) {
    const SecurityAgent& agent = Agent(methodName);
    return agent.EncryptSHA256(fmt::format("{}{}", key, agent.GetSalt(key)));
}

std::optional<std::string> Read(std::string_view key, std::string_view methodName) {
    const std::string name = StoredName(key, methodName);
    // Asking first keeps a missing entry apart from a stored empty text. A value that cannot be
    // deciphered throws and does not fall back to the caller's default.
    if (!Prefs::HasKey(name)) return std::nullopt;
    return Agent(methodName).Decrypt(Prefs::GetString(name));
}

void Write(std::string_view key, std::string_view value, std::string_view methodName) {
    const std::string name = StoredName(key, methodName);
    Prefs::SetString(name, Agent(methodName).Encrypt(value));
}

template <class Number>
Number ReadNumber(std::string_view key, Number defaultValue, std::optional<Number> (*parse)(std::string_view),
                  std::string_view methodName) {
    const auto text = Read(key, methodName);
    // The default stands in for a missing key only: after SetString("n", "abc"), GetInt("n", 5)
    // throws InvalidValueType.
    if (!text) return defaultValue;
    if (const auto number = parse(*text)) return *number;
    throw SecurePrefsException(SecurePrefsErrorCode::InvalidValueType,
                               fmt::format("Stored value type of key({}) is not valid", key), methodName);
}

}  // namespace

std::string SecurePrefsException::ToString() const {
    return fmt::format("{} Got Error. ErrorCode : {}, ErrorMessage : {}", _methodName, EnumName(_errorCode), what());
}

bool SecurePrefs::SetSecurityAgent(SecurityAgent agent) {
    // Values written with an earlier pair are still found under their names, but are then
    // deciphered with the new pair.
    Global<CurrentAgent>().agent = std::move(agent);
    return true;
}

bool SecurePrefs::MigrationData(const SecurityAgent&) {
    return true;
}

bool SecurePrefs::HasKey(std::string_view key) {
    return Prefs::HasKey(StoredName(key, "HasKey"));
}

void SecurePrefs::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(StoredName(key, "DeleteKey"));
}

void SecurePrefs::DeleteAll() {
    Prefs::DeleteAll();
}

void SecurePrefs::Save() {
    Prefs::Save();
}

std::string SecurePrefs::GetString(std::string_view key, std::string defaultValue) {
    return Read(key, "GetString").value_or(std::move(defaultValue));
}

int SecurePrefs::GetInt(std::string_view key, int defaultValue) {
    return ReadNumber(key, defaultValue, ParseInt, "GetInt");
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue) {
    return ReadNumber(key, defaultValue, ParseFloat, "GetFloat");
}

void SecurePrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, value, "SetString");
}

void SecurePrefs::SetInt(std::string_view key, int value) {
    Write(key, fmt::to_string(value), "SetInt");
}

void SecurePrefs::SetFloat(std::string_view key, float value) {
    // fmt writes the shortest digits that read back as the same float, so 0.1f is stored as 0.1.
    Write(key, fmt::to_string(value), "SetFloat");
}

std::string SecurePrefs::GetEncryptedKey(std::string_view originKey) {
    return StoredName(originKey, "GetEncryptedKey");
}

SecureKey SecurePrefsUtil::DefaultKey() {
    return KeySettings::Get().preferences;
}

}  // namespace Orvane::Brel
