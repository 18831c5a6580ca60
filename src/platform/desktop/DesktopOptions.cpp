/*
 * Puts together the options for a player's run. The data folder is settled first, from the
 * argument or the environment, because the second settings file is looked for in it. Shipped
 * settings are applied before those in the data folder, so the latter win wherever both name the
 * same setting.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Files.h"
#include "platform/desktop/DesktopPlatform.h"

namespace Orvane::Platform {
namespace fs = std::filesystem;
namespace {

std::string Environment(const char* name) {
    // A null pointer must not reach std::string, so an unset variable reads like an empty one.
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path UsualDataFolder() {
    // The convention has a relative XDG_DATA_HOME ignored.
    if (const fs::path base = Environment("XDG_DATA_HOME"); base.is_absolute()) return base / "orvane";
    // An empty path is not absolute, so an unset HOME ends in the error below.
    if (const fs::path home = Environment("HOME"); home.is_absolute()) return home / ".local/share/orvane";
    throw FileError("Neither XDG_DATA_HOME nor HOME names a folder for the game's data; pass --data-dir");
}

/// From a name such as "pt_BR.UTF-8@euro".
Locale EnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(variable);
        // "pt_BR.UTF-8@euro" is cut to "pt_BR", which gives "pt" and "BR"; a plain "de" leaves the
        // region empty.
        const std::string name = value.substr(0, value.find_first_of(".@"));
        if (name.empty()) continue;
        // Ends the search instead of trying the next variable, so LC_ALL=C gives the default
        // locale even when LANG names another.
        if (name == "C" || name == "POSIX") break;
        const auto parts = Strings::Split(name, '_');
        return {Strings::ToLower(parts[0]), parts.size() > 1 ? Strings::ToUpper(parts[1]) : ""};
    }
    return {};
}

void ApplySettings(const fs::path& file, DesktopOptions& options) {
    // A handful of addresses and names.
    constexpr std::uintmax_t SettingsBytes = 64 << 10;
    std::error_code missing;
    // A missing file is normal and passes without a log entry; the error code keeps the check from
    // throwing.
    if (!fs::is_regular_file(file, missing)) return;
    try {
        const Json settings = Json::Parse(ReadFileBytes(file, SettingsBytes));
        // Changes are gathered in a copy, so that a file with one unknown name or a value that is
        // no string changes nothing at all.
        DesktopOptions changed = options;
        for (const auto& [name, value] : settings.Members()) {
            const std::string& text = value.AsString();
            if (name == "backendFolder")
                changed.backendFolder = text.empty() ? fs::path() : options.dataFolder / text;
            else if (name == "account")
                changed.account = text;
            else if (name == "policyAddress")
                changed.policyAddress = text;
            else if (name == "timeAddress")
                changed.timeAddress = text;
            else
                throw JsonError("there is no setting called " + name);
        }
        options = std::move(changed);
    } catch (const std::runtime_error& error) {
        Log::Error("Ignoring " + file.string() + ": " + error.what());
    }
}

}  // namespace

DesktopOptions DesktopOptions::ForPlayer(fs::path dataFolder) {
    DesktopOptions options{.dataFolder = dataFolder.empty() ? UsualDataFolder() : std::move(dataFolder),
                           .locale = EnvironmentLocale(),
                           .useDesktop = true,
                           .syncWrites = true};
    if (const auto shipped = Assets::Find("settings/platform.json")) ApplySettings(*shipped, options);
    ApplySettings(options.dataFolder / "platform.json", options);
    return options;
}

}  // namespace Orvane::Platform
