/*
 * Writes the event client's log lines in one shape, such as
 * [EventLogging]::INFO::SequenceStorage.Next::message. The public functions differ in level and
 * tag; Origin turns the caller's place into text, and Write joins the parts.
 */
#include "analytics/logging/EventLoggingDebugger.h"

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/config/BrelConfig.h"

namespace Orvane::Brel::EventLoggingDebugger {
namespace {

/// "Unit.Member"
std::string Origin(const std::source_location& place) {
    std::string_view member = place.function_name();
    // "int A::B::Next(int)" is cut at the bracket, then after the last colon or space, which
    // leaves "Next". With neither of those present, npos + 1 is 0 and the whole name stays.
    member = member.substr(0, member.find('('));
    member.remove_prefix(member.find_last_of(": ") + 1);
    return Format("{0}.{1}", std::filesystem::path(place.file_name()).stem().string(), member);
}

void Write(LogLevel level, std::string_view tag, std::string_view origin, std::string_view message) {
    Log::Write(level, Format("[EventLogging]::{0}::{1}::{2}", tag, origin, message));
}

}  // namespace

void LogDebug(std::string_view message, std::source_location place) {
    if (!BrelConfig::Env::IsProduction)
        Write(LogLevel::Info, "DEBUG", Format("{0}, line {1}", Origin(place), place.line()), message);
}

void LogInfo(std::string_view message, std::source_location place) {
    Write(LogLevel::Info, "INFO", Origin(place), message);
}

void LogWarning(std::string_view message, std::source_location place) {
    Write(LogLevel::Warning, "WARNING", Origin(place), message);
}

void LogError(std::string_view message, std::source_location place) {
    Write(LogLevel::Error, "ERROR", Origin(place), message);
}

// The log level is the same as for LogError, so the tag alone tells the two apart.
void LogCritical(std::string_view message, std::source_location place) {
    Write(LogLevel::Error, "CRITICAL", Origin(place), message);
}

}  // namespace Orvane::Brel::EventLoggingDebugger
