/*
 * Forwards each Prefs function to the IPreferences that Service provides, so callers need no
 * reference to it. It adds no checks of its own: what the store answers is what the caller gets.
 */
#include "platform/Preferences.h"

#include "engine/core/Service.h"

namespace Orvane {
namespace {

// Looked up at every call; no reference to the store is kept between calls.
Platform::IPreferences& Store() {
    return Service<Platform::IPreferences>::Get();
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Store().GetInt(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Store().GetFloat(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void Prefs::DeleteAll() {
    Store().DeleteAll();
}

void Prefs::Save() {
    Store().Save();
}

std::optional<Platform::FileContent> Prefs::Unsaved() {
    return Store().Unsaved();
}

// Call it only after the write of Unsaved's content has succeeded, or unwritten changes would
// count as saved.
void Prefs::Saved() {
    Store().Saved();
}

}  // namespace Orvane
