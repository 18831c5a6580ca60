/*
 * Answers sign-in, crash reporting, attribution and review requests on the desktop itself. Sign-in
 * and review first await the shared Switchboard, which can refuse them; crash reports and
 * attribution go into the shared Records. CrashLog also listens to the log, so Append locks before
 * it touches the records or the file. LaunchFlow runs only with a ticket from RequestFlow.
 */
#include "platform/desktop/LocalServices.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/ScopeExit.h"
#include "platform/Files.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/Identifiers.h"
#include "platform/desktop/Panels.h"
#include "platform/desktop/Switchboard.h"

namespace Orvane::Platform {
namespace fs = std::filesystem;

Task<std::optional<std::string>> LocalSignIn::Authenticate() {
    if (!co_await _switches.Reach(Facility::SignIn)) co_return std::nullopt;
    try {
        // A named account wins; an empty one falls back to the identifier held through the files.
        co_return _account.empty() ? HeldIdentifier(_files, "account") : _account;
    } catch (const FileError&) {
        Log::Exception();
        co_return std::nullopt;
    }
}

CrashLog::CrashLog(fs::path file, Records& records, const DesktopFiles& files)
    : _file(std::move(file)),
      _records(records),
      _files(files),
      _listener([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Fault) Append(true, message);
      }) {}

void CrashLog::SetUncaughtErrorsFatal(bool fatal) {
    const std::scoped_lock lock(_mutex);
    _uncaughtFatal = fatal;
}

void CrashLog::Append(bool uncaught, std::string_view message) {
    constexpr std::uintmax_t SizeLimit = 1 << 20;
    const std::scoped_lock lock(_mutex);
    Records::Note(_records.crashReports, std::string(message));
    if (_files.IsLeftToAnotherGame()) return;

    std::error_code error;
    // file_size returns the largest possible number when it fails, as for a file not there yet, so
    // the error must be checked too. The test comes before the write, so the file can pass 1 MiB
    // by one line; the next report then moves it over the previous .old file.
    if (fs::file_size(_file, error) > SizeLimit && !error) fs::rename(_file, fs::path(_file) += ".old", error);
    // The system's time, since the game's clock belongs to the main thread.
    const std::string line = fmt::format("{:%FT%TZ} {} {}\n", fmt::gmtime(std::time(nullptr)),
                                         uncaught && _uncaughtFatal ? "fatal" : "non-fatal", message);
    // Appended to a file of the game's own only: a link planted in its place is not followed, nor is a pipe waited on.
    const int file = open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (file < 0) return;
    const ScopeExit closing([file] { close(file); });
    struct stat status{};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return;
    // write may take only a part: if 60 of 100 bytes go out, the next round sends the other 40.
    // Only an interrupted call is retried after an error.
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(file, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) return;
        if (written > 0) rest.remove_prefix(written);
    }
}

void RecordedAttribution::Start() {
    _records.attributionStarted = _initialized;
}

void RecordedAttribution::SetCustomerUserId(std::string_view userId) {
    _records.attributionUserId = userId;
}

void RecordedAttribution::SendEvent(std::string_view name, const Values& values) {
    if (_debugOutput) Log::Info(fmt::format("Attribution event {}", name));
    Records::Note(_records.attributionEvents, {std::string(name), values});
    std::string line = "attribution " + std::string(name);
    for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
    _records.Write(std::move(line));
}

Task<std::optional<ReviewTicket>> LocalReview::RequestFlow() {
    if (!co_await _switches.Reach(Facility::Review)) co_return std::nullopt;
    // Only the newest ticket is valid: once 2 is issued, LaunchFlow turns 1 away.
    co_return _valid = ReviewTicket{++_issued};
}

Task<bool> LocalReview::LaunchFlow(ReviewTicket ticket) {
    if (!co_await _switches.Reach(Facility::Review) || _valid != ticket) co_return false;
    // Used up before the prompt is awaited, so a second launch with this ticket fails even while
    // the prompt is open.
    _valid.reset();
    ++_switches.records.reviewPrompts;
    _switches.records.Write("review");
    if (_switches.panelAnswer == PanelAnswer::Player) co_await Panels::AskForReview();
    co_return true;
}

}  // namespace Orvane::Platform
