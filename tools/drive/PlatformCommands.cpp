#include <fmt/format.h>

#include "Commands.h"
#include "Driver.h"
#include "Sight.h"

namespace Orvane::Drive {
namespace {

constexpr float DefaultPatience = 10;

/// Prints what the platform was asked for since the last look, and counts it as read.
void PrintCalls(Driver& driver, Arguments&) {
    const auto lines = driver.Unread();
    if (lines.empty()) return;
    for (const Platform::Records::Entry* entry : lines) fmt::print("asked  {}\n", entry->line);
    driver.MarkRead(lines.back()->number);
}

const Platform::Records::Entry* FindUnread(const Driver& driver, std::string_view pattern) {
    for (const Platform::Records::Entry* entry : driver.Unread())
        if (Fits(entry->line, pattern)) return entry;
    return nullptr;
}

/// Waits for a line that fits, and counts it and those before it as read, so that a run of these follows the order of
/// the calls.
void AwaitCall(Driver& driver, Arguments& arguments) {
    const std::string pattern = arguments.Word();
    const float seconds = arguments.NumberOr(DefaultPatience);
    const Platform::Records::Entry* found = nullptr;
    if (!driver.StepUntil([&] { return (found = FindUnread(driver, pattern)) != nullptr; }, seconds)) {
        std::string unread;
        for (const Platform::Records::Entry* entry : driver.Unread()) unread += "\n  " + entry->line;
        throw StepError("the platform was not asked for \"" + pattern + "\"" +
                        (unread.empty() ? ", nor for anything else" : "; it was asked for:" + unread));
    }
    driver.MarkRead(found->number);
}

void RefuseCall(Driver& driver, Arguments& arguments) {
    const std::string pattern = arguments.Word();
    if (const Platform::Records::Entry* found = FindUnread(driver, pattern))
        throw StepError("the platform was asked for " + found->line);
}

void PublishRemoteValue(Driver& driver, Arguments& arguments) {
    const std::string key = arguments.Word();
    driver.App().GetPlatform().PublishRemoteValue(key, arguments.Rest());
}

}  // namespace

void AddPlatformCommands(Driver& driver) {
    driver.Add("calls", PrintCalls);
    driver.Add("called", AwaitCall);
    driver.Add("uncalled", RefuseCall);
    driver.Add("remote", PublishRemoteValue);
}

}  // namespace Orvane::Drive
