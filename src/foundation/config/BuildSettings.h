/*
 * Describes a build to the tooling: its identity in one asset and the options for making it
 * locally in another, both under the same folder. CreateArguments uses the member names of
 * LocalBuildSetting as argument names, so renaming a member changes the command line as well as
 * the description.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/config/ZombieObject.h"

// Settings for the build tooling; the running game reads neither.

namespace Orvane::Brel {

inline constexpr std::string_view BuildSettingsFolder = "Assets/Brel/Resources/BuildSettings";

/// The identity of a build.
class AppBuildSetting : public ZombieObject<AppBuildSetting> {
    std::string _companyIdentifier = "brel";
    std::string _appIdentifier = "app";
    std::string _appVersion;
    // Kept in UTC, so the stored number means the same moment in any time zone. BuildTimeLocal
    // converts on request.
    std::int64_t _buildTimeUtcTicks = 0;

public:
    static constexpr SettingOf<AppBuildSetting> Setting{BuildSettingsFolder};

    const std::string& CompanyIdentifier() const { return _companyIdentifier; }
    const std::string& AppIdentifier() const { return _appIdentifier; }
    const std::string& AppVersion() const { return _appVersion; }
    DateTime BuildTimeUtc() const { return DateTime(_buildTimeUtcTicks, DateTimeKind::Utc); }
    DateTime BuildTimeLocal() const { return BuildTimeUtc().ToLocalTime(); }

    ORVANE_DESCRIBE(AppBuildSetting, _companyIdentifier, _appIdentifier, _appVersion, _buildTimeUtcTicks)
};

enum class BuildMode { DEV, QA, PROD };
ORVANE_ENUM(BuildMode, DEV, QA, PROD)

enum class CreateSymbolMode { DISABLED, PUBLIC, DEBUGGING };
ORVANE_ENUM(CreateSymbolMode, DISABLED, PUBLIC, DEBUGGING)

struct NameValue {
    std::string Name;
    std::string Value;

    std::string LowerName() const;

    ORVANE_DESCRIBE(NameValue, Name, Value)
};

/// The options of a local build.
struct LocalBuildSetting : ZombieObject<LocalBuildSetting> {
    static constexpr SettingOf<LocalBuildSetting> Setting{BuildSettingsFolder};

    // The member hides the enum of the same name within the struct, hence the qualified type.
    Brel::BuildMode BuildMode = Brel::BuildMode::DEV;
    // CreateArguments does not fill in the placeholders in braces, here or in the file name.
    std::string OutputDir = "Output/{BuildTarget}";
    std::string OutputFileName = "{ProductName}_{AppVersion}_{BuildTime}";
    bool ExportProject = false;
    bool SymlinkSources = false;
    /// 1 for "Debug", anything else for "Release".
    int RunInXcodeAs = 0;
    bool Development = false;
    bool ScriptDebugging = false;
    bool WaitForManagedDebugger = false;
    bool AutoconnectProfiler = false;
    bool DeepProfilingSupport = false;
    bool ScriptsOnlyBuild = false;
    bool Aab = false;
    bool Pad = false;
    bool AheadOfTime = false;
    CreateSymbolMode CreateSymbolsZip = CreateSymbolMode::DISABLED;
    bool ManagedExportCompliance = false;
    // Passed for any target, under the plain names and after the single options.
    std::vector<NameValue> PlayerSettings;
    // Passed with the prefix "aos:", and only when the target is "android", "and" or "aos".
    std::vector<NameValue> AndroidValues;
    // Passed with the prefix "ios:", and only when the target is "ios", "iphone" or "apple".
    std::vector<NameValue> IosValues;
    // Passed last, for any target, with the prefix "splash:".
    std::vector<NameValue> SplashSettings;

    /// The build tooling's command line.
    std::vector<std::string> CreateArguments(std::string_view buildTarget) const;

    // A new option has to be listed here too, or CreateArguments does not see it.
    ORVANE_DESCRIBE(LocalBuildSetting, BuildMode, OutputDir, OutputFileName, ExportProject, SymlinkSources,
                    RunInXcodeAs, Development, ScriptDebugging, WaitForManagedDebugger, AutoconnectProfiler,
                    DeepProfilingSupport, ScriptsOnlyBuild, Aab, Pad, AheadOfTime, CreateSymbolsZip,
                    ManagedExportCompliance, PlayerSettings, AndroidValues, IosValues, SplashSettings)
};

}  // namespace Orvane::Brel
