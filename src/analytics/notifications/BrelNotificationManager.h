#pragma once

#include <functional>

#include "analytics/notifications/BrelNotification.h"
#include "platform/Notifications.h"

namespace Orvane::Brel {

/// The built-in channels. Only a reminder is shown while the game is in front.
enum class NotificationType { Default, Notice, Remind };

using BrelNotificationChannel = Platform::NotificationChannel;

/// Schedules local notifications, and keeps the list of those not yet due in "brel.nt". Everything but Initialize
/// throws std::logic_error until that has been called.
namespace BrelNotificationManager {

/// Registers the built-in channels and loads the list. A second call does nothing.
void Initialize();
/// True when the player allows notifications.
Task<bool> RequestPermission();
/// For notifications that name no small or large icon.
void SetDefaultIcons(std::string header, std::string body);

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
