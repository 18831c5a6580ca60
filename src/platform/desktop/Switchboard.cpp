/*
 * Decides how an embedded service answers, from its own condition and the shared online flag, and
 * keeps the numbered journal. Reach does the waiting and leaves the verdict to Works.
 */
#include "platform/desktop/Switchboard.h"

#include "engine/core/Wait.h"

namespace Orvane::Platform {
namespace {

bool NeedsNetwork(Facility facility) {
    switch (facility) {
        case Facility::Files:
        case Facility::DeviceId:
        case Facility::Backend:
        case Facility::AdDisplay:
        case Facility::NotificationPermission: return false;
        default: return true;
    }
}

}  // namespace

void Records::Write(std::string line) {
    constexpr std::size_t Limit = 20000;
    // Numbers are not reused when a line drops out: after 20,001 lines the oldest one kept is
    // number 2.
    if (journal.size() >= Limit) journal.pop_front();
    journal.push_back({++journalled, std::move(line)});
}

Condition Switchboard::Get(Facility facility) const {
    // A facility that was never set counts as working.
    const auto entry = _conditions.find(facility);
    return entry == _conditions.end() ? Condition::Working : entry->second;
}

bool Switchboard::Works(Facility facility) const {
    return Get(facility) == Condition::Working && (online || !NeedsNetwork(facility));
}

Task<bool> Switchboard::Reach(Facility facility) const {
    co_await DelayFrames(LatencyFrames);
    while (Get(facility) == Condition::Stalled) co_await NextFrame();
    // Judged after the waits, so a change made meanwhile counts: a stall that ends in Failing
    // answers false.
    co_return Works(facility);
}

}  // namespace Orvane::Platform
