/*
 * Sorts region codes for the privacy settings and formats the advertisement log lines. Each log
 * function passes its caller's source location to Write, which takes the file and function names
 * from it.
 */
#include "monetisation/ads/AdUtils.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Orvane::Brel {
namespace {

constexpr std::string_view EuCodes[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                        "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                        "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

/// The bare name out of a whole signature.
std::string FunctionName(std::string_view signature) {
    // Removed first because the next step cuts at the first parenthesis. For example "void
    // Brel::(anonymous namespace)::Run(int)" becomes "void Brel::::Run(int)", then "void
    // Brel::::Run", and at last "Run".
    std::string name = Strings::Replace(signature, "(anonymous namespace)", "");
    name = name.substr(0, name.find('('));
    name = Strings::TrimEnd(name, ":");
    // Without a colon or space the search gives npos, and npos + 1 is 0, so the whole name is
    // kept.
    return name.substr(name.find_last_of(": ") + 1);
}

void Write(LogLevel level, std::string_view message, std::string_view tag, const std::source_location& caller) {
    const std::string file = std::filesystem::path(caller.file_name()).stem();
    Log::Write(level, Format("Brel [{0}] {1}.{2}:: {3}", tag, file, FunctionName(caller.function_name()), message));
}

}  // namespace

bool AdUtils::IsUS(std::string_view regionCode) {
    return regionCode == "US";
}

// The bare code "EU" counts as well as the countries' own.
bool AdUtils::IsEU(std::string_view regionCode) {
    return regionCode == "EU" || std::ranges::find(EuCodes, regionCode) != std::end(EuCodes);
}

void BrelAdDebug::Log(std::string_view message, std::string_view tag, Caller caller) {
    Write(LogLevel::Info, message, tag, caller);
}

void BrelAdDebug::LogWarning(std::string_view message, std::string_view tag, Caller caller) {
    Write(LogLevel::Warning, message, tag, caller);
}

void BrelAdDebug::LogError(std::string_view message, std::string_view tag, Caller caller) {
    Write(LogLevel::Error, message, tag, caller);
}

}  // namespace Orvane::Brel
