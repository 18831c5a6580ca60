/*
 * Hands addresses and notifications to the desktop's own programs as child processes. Open and
 * Notify build an argument list, and Launch starts it and remembers the child. Finished children
 * are collected at the next launch.
 */
#include "platform/desktop/DesktopSession.h"

#include <system_error>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Orvane::Platform {

// Switched off, it answers true, so false means only that the program could not be started.
bool DesktopSession::Open(std::string_view address) {
    return !_enabled || Launch({"xdg-open", std::string(address)});
}

void DesktopSession::Notify(const std::string& title, const std::string& text) {
    // The `--` ends the options, so a title that begins with a dash stays text.
    if (_enabled) Launch({"notify-send", "--app-name=Orvane", "--", title, text});
}

bool DesktopSession::Launch(std::vector<std::string> arguments) {
    // waitpid with WNOHANG gives 0 while a child still runs. Any other answer drops it from the
    // list; without this call, finished children would stay as zombies.
    std::erase_if(_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (const int error = posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ)) {
        Log::Warning(fmt::format("Cannot start {}: {}", arguments[0], std::generic_category().message(error)));
        return false;
    }
    _children.push_back(child);
    return true;
}

}  // namespace Orvane::Platform
