#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analytics/notifications/BrelNotification.h"
#include "platform/Notifications.h"

namespace Orvane::Brel {

/// The built-in channels. Only a reminder is shown while the game is in front.
enum class NotificationType { Default, Notice, Remind };

/// How a channel's notifications come forward: its importance on the device, whose values these are.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
/// What the lock screen shows of them.
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

/// Milliseconds of waiting, then of vibrating.
struct VibrationPattern {
    std::int64_t WaitTime = 0;
    std::int64_t VibrationTime = 0;
};

struct BrelNotificationChannel {
    /// Pops up, is public, shows a badge, vibrates, and keeps to do-not-disturb.
    BrelNotificationChannel(std::string id, std::string name, std::string description);
    BrelNotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                            PrivacyMode privacy, bool isShowsBadge, bool isVibrates, bool isHighPriority,
                            const std::vector<Brel::VibrationPattern>& vibrationPattern = {});

    NotificationStyle Style;
    PrivacyMode Privacy;
    std::string Id;
    std::string Name;
    std::string Description;
    bool IsShowsBadge;
    bool IsVibrates;
    /// May pass do-not-disturb.
    bool IsHighPriority;
    /// Each pattern's wait and vibration in turn, as the device takes them.
    std::vector<std::int64_t> VibrationPattern;
};

/// Schedules local notifications, and keeps the list of those not yet due in "brel.nt". Everything but Initialize
/// throws std::logic_error until that has been called.
namespace BrelNotificationManager {

/// Registers the built-in channels and loads the list. A second call does nothing.
void Initialize();
/// True when the player allows notifications.
Task<bool> RequestPermission();
/// For notifications that name no small or large icon; none at first. They need no Initialize.
std::string& DefaultHeaderIcon();
std::string& DefaultBodyIcon();

/// Each answers the notification's id. A channel that is not registered stands for the default one.
int SendNotification(BrelNotification notification, std::string_view channelId);
int SendNotification(std::string title, std::string body, DateTime deliveryTime, std::string tag,
                     NotificationType type);
int SendNotification(std::string title, std::string body, double seconds, std::string tag, NotificationType type);
int SendNotification(std::string title, std::string body, double seconds, std::string_view channelId, std::string tag);

void CancelScheduledNotification(int notificationId);
void CancelAllScheduledNotifications();
void DismissDisplayedNotification(int notificationId);
void DismissAllDisplayedNotifications();

/// The first that is scheduled, not yet due, and matches.
std::optional<BrelNotification> FindNotificationId(const std::function<bool(const BrelNotification&)>& matches);
/// The one from which the player opened the game.
std::optional<BrelNotification> GetLastSelectedNotifications();
/// Raised when one falls due while the game runs.
Signal<const BrelNotification&>& OnNotificationReceivedEvent();

std::optional<BrelNotificationChannel> GetChannel(std::string_view channelId);
/// False when the id is taken. Throws std::invalid_argument for a blank id, name or description.
bool CreateChannel(const BrelNotificationChannel& channel);
/// Gives a registered channel new attributes on the device; a blank name or description stays as it was.
void SetupChannel(std::string_view channelId, BrelNotificationChannel channel);

}  // namespace BrelNotificationManager

}  // namespace Orvane::Brel
