#pragma once

#include <string>
#include <string_view>

/// Settings of the device rather than of the player: they are in no record and never reach the cloud.
namespace Orvane::PlayerOptions {

/// A switch in the preferences. Setting it reaches the disk at once.
struct Flag {
    std::string_view key;
    bool whenAbsent;

    bool Get() const;
    void Set(bool on) const;
};

inline constexpr Flag BGM{"BGM", true};
inline constexpr Flag SFX{"SFX", true};
inline constexpr Flag VIBRATION{"VIBRATION", true};
inline constexpr Flag NOTIFICATION{"NOTIFICATION", true};
/// The device gave no identity, so the player id is the generated UUID.
inline constexpr Flag UUIDEmptyUser{"IsEmptyUUIDUser", false};

std::string UUID();
void SetUUID(std::string_view id);

}  // namespace Orvane::PlayerOptions
