/*
 * Keeps each switch as an integer, where 1 alone reads as on, and saves the preferences right
 * after every write.
 */
#include "services/records/PlayerOptions.h"

#include "platform/Preferences.h"

namespace Orvane::PlayerOptions {

bool Flag::Get() const {
    return Prefs::GetInt(key, whenAbsent) == 1;
}

void Flag::Set(bool on) const {
    Prefs::SetInt(key, on);
    Prefs::Save();
}

std::string UUID() {
    return Prefs::GetString("GUID");
}

void SetUUID(std::string_view id) {
    Prefs::SetString("GUID", id);
    Prefs::Save();
}

}  // namespace Orvane::PlayerOptions
