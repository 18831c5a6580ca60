#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Describe.h"
#include "engine/core/Signal.h"

namespace Orvane::Platform {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    LockScreenVisibility visibility = LockScreenVisibility::Public;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = true;
    bool lights = false;
    bool vibrates = true;
    /// Milliseconds of waiting and of vibrating, in turn.
    std::vector<std::int64_t> vibrationPattern;
};

struct Notification {
    static constexpr int NoBadge = -1;

    /// None until it has been scheduled.
    std::optional<int> id;
    std::string channel;
    std::string title;
    std::string text;
    /// Handed back when the player opens the game from it.
    std::string data;
    /// Local time, unless its kind is UTC.
    DateTime fireTime;
    int badge = NoBadge;
    bool autoCancel = true;
    bool showInForeground = false;
    std::string smallIcon;
    std::string largeIcon;

    ORVANE_DESCRIBE(Notification, id, channel, title, text, data, fireTime, badge, autoCancel, showInForeground,
                    smallIcon, largeIcon)
};

/// The device's local notifications. What is scheduled outlasts the run.
class INotifications {
public:
    virtual ~INotifications() = default;

    /// Replaces a channel of the same id.
    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual Task<bool> RequestPermission() = 0;

    /// Answers its id: a new one, or its own, and then it replaces the one scheduled under that id.
    virtual int Schedule(Notification notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void DismissDisplayed(int id) = 0;
    virtual void DismissAllDisplayed() = 0;
    /// The notification from which the player opened the game.
    virtual std::optional<Notification> LastOpened() const = 0;

    /// Raised when one falls due while the game runs.
    Signal<const Notification&> onReceived;
};

}  // namespace Orvane::Platform
