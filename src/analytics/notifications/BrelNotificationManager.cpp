#include "analytics/notifications/BrelNotificationManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"

namespace Orvane::Brel::BrelNotificationManager {
namespace {

constexpr const char* DefaultChannel = "brel_channel";
constexpr const char* NoticeChannel = "brel_channel_notice";
constexpr const char* ReminderChannel = "brel_channel_reminder";

Platform::Notification ToPlatform(const BrelNotification& entry) {
    return {.id = entry.Id,
            .channel = entry.Group,
            .title = entry.Title,
            .text = entry.Body,
            .data = entry.Data,
            .fireTime = entry.DeliveryTime,
            .badge = entry.BadgeNumber.value_or(Platform::Notification::NoBadge),
            .autoCancel = entry.ShouldAutoCancel,
            .showInForeground = entry.ShowInForeground,
            .smallIcon = entry.IconSmall,
            .largeIcon = entry.IconLarge};
}

BrelNotification FromPlatform(const Platform::Notification& entry) {
    return {.Id = entry.id,
            .Title = entry.title,
            .Body = entry.text,
            .Data = entry.data,
            .Group = entry.channel,
            .BadgeNumber = entry.badge == Platform::Notification::NoBadge ? std::nullopt : std::optional(entry.badge),
            .ShouldAutoCancel = entry.autoCancel,
            .ShowInForeground = entry.showInForeground,
            .DeliveryTime = entry.fireTime,
            .IconSmall = entry.smallIcon,
            .IconLarge = entry.largeIcon};
}

struct Manager : Object {
    Platform::INotifications& device = Service<Platform::INotifications>::Get();
    DeliveredNotificationSerializer file{"brel.nt"};
    std::vector<BrelNotification> pending = file.Deserialize();
    std::vector<BrelNotificationChannel> channels;
    std::string headerIcon;
    std::string bodyIcon;
    Signal<const BrelNotification&> received;

    void DropDue() {
        std::erase_if(pending, [](const BrelNotification& entry) { return entry.DeliveryTime <= Clock::Now(); });
    }

    void Save() {
        DropDue();
        file.Serialize(pending);
    }

    bool Forget(std::optional<int> id) {
        return std::erase_if(pending, [&](const BrelNotification& entry) { return entry.Id == id; }) > 0;
    }

    void OnReceived(const Platform::Notification& notification) {
        if (notification.id) {
            Forget(notification.id);
            Save();
        }
        received.Raise(FromPlatform(notification));
    }
};

Manager& Instance() {
    if (Manager* manager = Service<Manager>::Find()) return *manager;
    throw std::logic_error("Instance is null. Please call after BrelNotificationManager.Initialize()");
}

std::string_view ChannelOf(NotificationType type) {
    return type == NotificationType::Notice   ? NoticeChannel
           : type == NotificationType::Remind ? ReminderChannel
                                              : DefaultChannel;
}

BrelNotification Request(std::string title, std::string body, DateTime deliveryTime, std::string tag) {
    return {.Tag = std::move(tag), .Title = std::move(title), .Body = std::move(body), .DeliveryTime = deliveryTime};
}

}  // namespace

void Initialize() {
    if (Service<Manager>::Find()) return;
    Manager& manager = Service<Manager>::Emplace<Manager>();
    constexpr auto Popup = Platform::NotificationImportance::High;
    CreateChannel(
        {.id = DefaultChannel, .name = "Brel Channel", .description = "Generic notification", .showsBadge = false});
    CreateChannel({.id = NoticeChannel,
                   .name = "Brel Notice Channel",
                   .description = "News feed notification",
                   .importance = Popup,
                   .bypassesDoNotDisturb = true});
    CreateChannel({.id = ReminderChannel,
                   .name = "Brel Reminder Channel",
                   .description = "Reminder notification",
                   .importance = Popup});
    manager.device.onReceived.Connect(&manager, &Manager::OnReceived);
}

Task<bool> RequestPermission() {
    return Instance().device.RequestPermission();
}

void SetDefaultIcons(std::string header, std::string body) {
    Instance().headerIcon = std::move(header);
    Instance().bodyIcon = std::move(body);
}

int SendNotification(BrelNotification notification, std::string_view channelId) {
    Manager& manager = Instance();
    notification.Group = GetChannel(channelId) ? channelId : DefaultChannel;
    notification.Subtitle.clear();
    notification.ShouldAutoCancel = true;
    notification.ShowInForeground = notification.Group == ReminderChannel;
    if (notification.DeliveryTime.Kind() == DateTimeKind::Utc)
        notification.DeliveryTime = notification.DeliveryTime.ToLocalTime();
    if (Strings::IsBlank(notification.IconSmall)) notification.IconSmall = manager.headerIcon;
    if (Strings::IsBlank(notification.IconLarge)) notification.IconLarge = manager.bodyIcon;

    const int id = manager.device.Schedule(ToPlatform(notification));
    Log::Info(Format(notification.Id ? "Update Noti : {0}" : "New Noti : {0}", id));
    notification.Id = id;
    manager.Forget(id);
    manager.pending.push_back(std::move(notification));
    manager.Save();
    return id;
}

int SendNotification(std::string title, std::string body, DateTime deliveryTime, std::string tag,
                     NotificationType type) {
    return SendNotification(Request(std::move(title), std::move(body), deliveryTime, std::move(tag)), ChannelOf(type));
}

int SendNotification(std::string title, std::string body, double seconds, std::string tag, NotificationType type) {
    return SendNotification(std::move(title), std::move(body), seconds, ChannelOf(type), std::move(tag));
}

int SendNotification(std::string title, std::string body, double seconds, std::string_view channelId, std::string tag) {
    const DateTime deliveryTime = Clock::Now().AddSeconds(seconds);
    return SendNotification(Request(std::move(title), std::move(body), deliveryTime, std::move(tag)), channelId);
}

void CancelScheduledNotification(int notificationId) {
    Instance().device.CancelScheduled(notificationId);
    if (Instance().Forget(notificationId)) Instance().Save();
}

void CancelAllScheduledNotifications() {
    Instance().device.CancelAllScheduled();
    Instance().pending.clear();
    Instance().Save();
}

void DismissDisplayedNotification(int notificationId) {
    Instance().device.DismissDisplayed(notificationId);
}

void DismissAllDisplayedNotifications() {
    Instance().device.DismissAllDisplayed();
}

std::optional<BrelNotification> FindNotificationId(const std::function<bool(const BrelNotification&)>& matches) {
    Instance().DropDue();
    const auto found = std::ranges::find_if(Instance().pending, matches);
    return found == Instance().pending.end() ? std::nullopt : std::optional(*found);
}

std::optional<BrelNotification> GetLastSelectedNotifications() {
    const auto opened = Instance().device.LastOpened();
    return opened ? std::optional(FromPlatform(*opened)) : std::nullopt;
}

Signal<const BrelNotification&>& OnNotificationReceivedEvent() {
    return Instance().received;
}

std::optional<BrelNotificationChannel> GetChannel(std::string_view channelId) {
    const auto found = std::ranges::find(Instance().channels, channelId, &BrelNotificationChannel::id);
    return found == Instance().channels.end() ? std::nullopt : std::optional(*found);
}

bool CreateChannel(const BrelNotificationChannel& channel) {
    Manager& manager = Instance();
    if (Strings::IsBlank(channel.id) || Strings::IsBlank(channel.name) || Strings::IsBlank(channel.description))
        throw std::invalid_argument("channel");
    if (GetChannel(channel.id)) return false;
    manager.device.RegisterChannel(channel);
    manager.channels.push_back(channel);
    return true;
}

void SetupChannel(std::string_view channelId, BrelNotificationChannel channel) {
    const auto registered = GetChannel(channelId);
    if (!registered) return;
    channel.id = registered->id;
    if (Strings::IsBlank(channel.name)) channel.name = registered->name;
    if (Strings::IsBlank(channel.description)) channel.description = registered->description;
    Instance().device.RegisterChannel(std::move(channel));
}

}  // namespace Orvane::Brel::BrelNotificationManager
