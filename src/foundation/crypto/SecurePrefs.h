#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "foundation/crypto/SecurityAgent.h"

namespace Orvane::Brel {

enum class SecurePrefsErrorCode { NotFoundKey, InvalidValue, InvalidValueType, InvalidSecurityAgentInstance };
ORVANE_ENUM(SecurePrefsErrorCode, NotFoundKey, InvalidValue, InvalidValueType, InvalidSecurityAgentInstance)

class SecurePrefsException : public std::runtime_error {
public:
    SecurePrefsException(SecurePrefsErrorCode errorCode, const std::string& message, std::string_view methodName)
        : std::runtime_error(message), _errorCode(errorCode), _methodName(methodName) {}

    SecurePrefsErrorCode ErrorCode() const { return _errorCode; }
    const std::string& MethodName() const { return _methodName; }
    std::string ToString() const;

private:
    SecurePrefsErrorCode _errorCode;
    std::string _methodName;
};

/// Preferences whose names are hashed and whose values are enciphered. Whatever takes a key throws
/// SecurePrefsException until an agent is set.
namespace SecurePrefs {

bool SetSecurityAgent(SecurityAgent agent);
/// There is only one stored form, so nothing has to move.
bool MigrationData(const SecurityAgent& agent);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Clears all preferences, the plain ones too.
void DeleteAll();
void Save();

std::string GetString(std::string_view key, std::string defaultValue = {});
/// Throw SecurePrefsException when the stored value is not such a number.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

/// The name under which `originKey` is stored.
std::string GetEncryptedKey(std::string_view originKey);

}  // namespace SecurePrefs

namespace SecurePrefsUtil {

/// The "preferences" pair of the key settings.
SecureKey DefaultKey();

}  // namespace SecurePrefsUtil
}  // namespace Orvane::Brel
