#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Describe.h"

namespace Orvane::Brel {

enum class AppEnv { UNSET, DEV, QA, PROD };
ORVANE_ENUM(AppEnv, UNSET, DEV, QA, PROD)

enum class PlatformType { NotSupported, Editor, Android, IOS, StandAlone, WebGL };
ORVANE_ENUM(PlatformType, NotSupported, Editor, Android, IOS, StandAlone, WebGL)

/// What the framework knows about the build that it runs in.
namespace BrelConfig {

/// Production, unless the build defines ORVANE_ENV as DEV, QA or UNSET.
namespace Env {

enum class EnvDefinitionFlags : std::uint8_t { None = 0, UNSET = None, DEV = 1, QA = 2, PROD = 4 };

#ifndef ORVANE_ENV
#define ORVANE_ENV PROD
#endif
inline constexpr AppEnv Current = AppEnv::ORVANE_ENV;
inline constexpr EnvDefinitionFlags EnvFlags = EnvDefinitionFlags::ORVANE_ENV;

inline constexpr bool IsDevelopment = Current == AppEnv::DEV;
inline constexpr bool IsQa = Current == AppEnv::QA;
inline constexpr bool IsProduction = Current == AppEnv::PROD;
inline constexpr bool IsUnset = Current == AppEnv::UNSET;

/// One line for each environment that the build defines.
std::string GetEnvDefinitionStrings();

}  // namespace Env

namespace Game {
/// 0 when none has been assigned.
int Id();
bool HasId();
}  // namespace Game

/// The platform that the game is made for; the desktop window stands in for it.
namespace Platform {
inline constexpr PlatformType Current = PlatformType::Android;

inline constexpr bool IsNotSupported = Current == PlatformType::NotSupported;
inline constexpr bool IsEditor = Current == PlatformType::Editor;
inline constexpr bool IsAndroid = Current == PlatformType::Android;
inline constexpr bool IsIOS = Current == PlatformType::IOS;
inline constexpr bool IsStandAlone = Current == PlatformType::StandAlone;
inline constexpr bool IsWebGL = Current == PlatformType::WebGL;
inline constexpr bool IsStandAloneWindows = false, IsStandAloneMac = false, IsStandAloneLinux = IsStandAlone;
inline constexpr bool IsEditorWindows = false, IsEditorMac = false, IsEditorLinux = IsEditor;
}  // namespace Platform

namespace Build {
inline constexpr bool IsServer = false;
inline constexpr bool IsDevelopment = false;
inline constexpr bool IsAheadOfTime = true;
inline constexpr bool IsJustInTime = !IsAheadOfTime;
}  // namespace Build

}  // namespace BrelConfig
}  // namespace Orvane::Brel
