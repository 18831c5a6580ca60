#pragma once

#include <source_location>
#include <string_view>

namespace Orvane::Brel {

/// Which privacy rule a region falls under. Codes are case-sensitive.
namespace AdUtils {

bool IsUS(std::string_view regionCode);
/// The European Union and the United Kingdom.
bool IsEU(std::string_view regionCode);

}  // namespace AdUtils

/// The advertisement framework's log lines: "Brel [tag] File.Function:: message".
namespace BrelAdDebug {

inline constexpr std::string_view DefaultTag = "AdManager";
using Caller = std::source_location;

void Log(std::string_view message, std::string_view tag = DefaultTag, Caller caller = Caller::current());
void LogWarning(std::string_view message, std::string_view tag = DefaultTag, Caller caller = Caller::current());
void LogError(std::string_view message, std::string_view tag = DefaultTag, Caller caller = Caller::current());

}  // namespace BrelAdDebug
}  // namespace Orvane::Brel
