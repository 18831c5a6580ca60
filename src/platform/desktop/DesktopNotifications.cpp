/*
 * Runs the notification schedule from the game's own frame loop. The pending list lives in the
 * switchboard's records, is filled from notifications.json at construction, and is edited in
 * memory by scheduling and cancelling, which only mark it as changed. The Input and Paused phases
 * take out what has fallen due, show it where allowed and raise it to listeners; the end of a
 * frame, a pause and shutdown write the list back if it changed.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <fmt/format.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/JsonMapping.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/Switchboard.h"

namespace Orvane::Platform {
namespace {

std::size_t EraseId(std::vector<Notification>& list, int id) {
    return std::erase_if(list, [id](const Notification& notification) { return notification.id == id; });
}

}  // namespace

DesktopNotifications::DesktopNotifications(IFiles& files, DesktopSession& session, Switchboard& switches)
    : _files(files),
      _session(session),
      _switches(switches),
      _path(files.DataFolder() / "notifications.json"),
      _scheduled(switches.records.scheduledNotifications) {
    // Emptied first, so that the schedule starts empty when there is no file to load.
    _scheduled.clear();
    constexpr std::size_t ScheduleBytes = 1 << 20;
    LoadOrSetAside(_files, _path, ScheduleBytes, [this](const Json& file) {
        // Set before the list is parsed, so numbering still goes on from the saved id if the list
        // is then rejected.
        _lastInheritedId = _lastId = file.At("lastId").AsInt();
        _scheduled = FromJson<std::vector<Notification>>(file.At("scheduled"));
    });
    for (const Phase phase : {Phase::Input, Phase::Paused})
        _connections.push_back(FrameLoop::On(phase).Connect([this] { DeliverDue(); }));
    for (const Phase phase : {Phase::EndOfFrame, Phase::Paused, Phase::Shutdown})
        _connections.push_back(FrameLoop::On(phase).Connect([this] { Save(); }));
}

void DesktopNotifications::RegisterChannel(NotificationChannel channel) {
    // Copied out because the channel is moved from in the next statement.
    const std::string id = channel.id;
    _switches.records.channels[id] = std::move(channel);
}

Task<bool> DesktopNotifications::RequestPermission() {
    return _switches.Reach(Facility::NotificationPermission);
}

int DesktopNotifications::Schedule(Notification notification) {
    // Without an id of its own, a notification gets one above the highest so far: after an
    // explicit 10 the next is 11, and an explicit 3 in between does not lower that. A pending
    // entry with the same id is replaced.
    const int id = notification.id ? *notification.id : _lastId + 1;
    _lastId = std::max(_lastId, id);
    notification.id = id;
    EraseId(_scheduled, id);
    _switches.records.Write(fmt::format("notification {} at {} \"{}\" \"{}\"", id, notification.fireTime.ToString("s"),
                                        notification.title, notification.text));
    _scheduled.push_back(std::move(notification));
    _changed = true;
    return id;
}

void DesktopNotifications::CancelScheduled(int id) {
    _switches.records.Write(fmt::format("cancel notification {}", id));
    // Adds to the flag rather than setting it, so that cancelling an unknown id does not lose an
    // earlier unsaved change.
    _changed |= EraseId(_scheduled, id) > 0;
}

void DesktopNotifications::CancelAllScheduled() {
    _switches.records.Write("cancel all notifications");
    _changed |= !_scheduled.empty();
    _scheduled.clear();
}

void DesktopNotifications::DismissDisplayed(int id) {
    EraseId(_switches.records.displayedNotifications, id);
}

void DesktopNotifications::DismissAllDisplayed() {
    _switches.records.displayedNotifications.clear();
}

std::optional<Notification> DesktopNotifications::LastOpened() const {
    return _switches.openedFromNotification;
}

void DesktopNotifications::DeliverDue() {
    // Only the first delivery sees the inherited id. With 7 saved, an entry 5 that is already due
    // is dropped then, while an entry 6 due later is delivered as usual.
    const int lastInheritedId = std::exchange(_lastInheritedId, 0);
    // The due entries have left the schedule by now, so a listener may schedule or cancel without
    // disturbing this loop.
    for (const Notification& notification : TakeDue()) {
        if (lastInheritedId > 0 && notification.id <= lastInheritedId) continue;
        if (MayShow(notification)) {
            Records::Note(_switches.records.displayedNotifications, notification);
            _session.Notify(notification.title, notification.text);
        }
        onReceived.RaiseGuarded(notification);
    }
}

std::vector<Notification> DesktopNotifications::TakeDue() {
    std::vector<Notification> due;
    if (_scheduled.empty()) return due;
    const DateTime utcNow = Clock::UtcNow();
    const DateTime localNow = utcNow.ToLocalTime();
    std::erase_if(_scheduled, [&](const Notification& notification) {
        const DateTime time = notification.fireTime;
        // A UTC time is held against the UTC clock and any other against local time, both from one
        // reading. A time equal to now is due.
        if (time > (time.Kind() == DateTimeKind::Utc ? utcNow : localNow)) return false;
        due.push_back(notification);
        return true;
    });
    _changed |= !due.empty();
    return due;
}

// A channel that was never registered shows nothing. Listeners are told even when this answers
// false.
bool DesktopNotifications::MayShow(const Notification& notification) const {
    const auto channel = _switches.records.channels.find(notification.channel);
    return channel != _switches.records.channels.end() && channel->second.importance != NotificationImportance::None &&
           _switches.Works(Facility::NotificationPermission) &&
           (FrameLoop::IsPaused() || notification.showInForeground);
}

void DesktopNotifications::Save() {
    // Cleared before writing, so that a failing write is logged once for a change and not on every
    // frame.
    if (!std::exchange(_changed, false)) return;
    try {
        _files.Write(_path, Json::Object({{"lastId", _lastId}, {"scheduled", ToJson(_scheduled)}}).Dump(1));
    } catch (const FileError&) {
        Log::Exception();
    }
}

}  // namespace Orvane::Platform
