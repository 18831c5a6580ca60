#pragma once

#include <source_location>
#include <string_view>

/// The event client's own lines in the log, each marked with its level and the place that wrote it.
namespace Orvane::Brel::EventLoggingDebugger {

/// Silent in production.
void LogDebug(std::string_view message, std::source_location place = std::source_location::current());
void LogInfo(std::string_view message, std::source_location place = std::source_location::current());
void LogWarning(std::string_view message, std::source_location place = std::source_location::current());
void LogError(std::string_view message, std::source_location place = std::source_location::current());
void LogCritical(std::string_view message, std::source_location place = std::source_location::current());

}  // namespace Orvane::Brel::EventLoggingDebugger
