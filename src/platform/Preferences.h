#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace Orvane {
namespace Platform {

/// The device's key/value store. Keys are case-sensitive and values keep their type: asking for another type gives
/// the fallback. Changes reach the disk within a second, on a pause and on quitting.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes the changes now. A failure is logged, and the write is tried again later.
    virtual void Save() = 0;
    /// The file with the changes, for writing it together with other files (IFiles::WriteTogether), then calling
    /// Saved; none when there are no changes.
    virtual std::optional<FileContent> Unsaved() const = 0;
    /// What Unsaved answered has been written.
    virtual void Saved() = 0;
};

}  // namespace Platform

/// The short way to the provided IPreferences.
namespace Prefs {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();
std::optional<Platform::FileContent> Unsaved();
void Saved();

}  // namespace Prefs
}  // namespace Orvane
