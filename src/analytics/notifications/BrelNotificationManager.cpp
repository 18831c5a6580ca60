/*
 * Schedules local notifications on the device and keeps its own list of those still to come.
 * Initialize creates the single Manager, which loads that list from its file, and registers three
 * channels; nearly everything else goes through Instance and throws before that. The
 * SendNotification overloads end in the first one, which fills in the details, schedules the
 * notification and records it. Cancelling, delivery and the passing of time take entries off the
 * list, and Save writes it out.
 */
#include "analytics/notifications/BrelNotificationManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"

namespace Orvane::Brel {
namespace {

constexpr const char* DefaultChannel = "brel_channel";
constexpr const char* NoticeChannel = "brel_channel_notice";
constexpr const char* ReminderChannel = "brel_channel_reminder";

// Tag and Subtitle are not passed to the device, and a missing badge number becomes NoBadge.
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

// The reverse of ToPlatform. Tag comes out empty, because the device was never given it, and
// NoBadge becomes no number.
BrelNotification FromPlatform(const Platform::Notification& entry) {
    BrelNotification notification(entry.title, entry.text, entry.fireTime, {});
    notification.Id = entry.id;
    notification.Data = entry.data;
    notification.Group = entry.channel;
    if (entry.badge != Platform::Notification::NoBadge) notification.BadgeNumber = entry.badge;
    notification.ShouldAutoCancel = entry.autoCancel;
    notification.ShowInForeground = entry.showInForeground;
    notification.IconSmall = entry.smallIcon;
    notification.IconLarge = entry.largeIcon;
    return notification;
}

// Style and Privacy are cast by number, so the values of both pairs of enums have to stay in step.
Platform::NotificationChannel ToPlatform(const BrelNotificationChannel& channel) {
    Platform::NotificationChannel device{.id = channel.Id,
                                         .name = channel.Name,
                                         .description = channel.Description,
                                         .importance = static_cast<Platform::NotificationImportance>(channel.Style),
                                         .visibility = static_cast<Platform::LockScreenVisibility>(channel.Privacy),
                                         .bypassesDoNotDisturb = channel.IsHighPriority,
                                         .showsBadge = channel.IsShowsBadge,
                                         .lights = false,
                                         .vibrates = channel.IsVibrates,
                                         .vibrationPattern = channel.VibrationPattern};
    return device;
}

struct DefaultIcons {
    std::string header;
    std::string body;
};

// The state behind the namespace's functions. Members are initialised in the order they are
// declared, so file has to stand above pending, which is read from it.
struct Manager : Object {
    Platform::INotifications& device = Service<Platform::INotifications>::Get();
    DeliveredNotificationSerializer file{"brel.nt"};
    std::vector<BrelNotification> pending = file.Deserialize();
    std::vector<BrelNotificationChannel> channels;
    Signal<const BrelNotification&> received;

    // An entry due exactly now counts as past, in line with Deserialize, which keeps only later
    // ones.
    void DropDue() {
        std::erase_if(pending, [](const BrelNotification& entry) { return entry.DeliveryTime <= Clock::Now(); });
    }

    void Save() {
        DropDue();
        file.Serialize(pending);
    }

    // True when something was removed, which lets a caller skip a needless write.
    bool Forget(std::optional<int> id) {
        return std::erase_if(pending, [&](const BrelNotification& entry) { return entry.Id == id; }) > 0;
    }

    // The list and the file are brought up to date before the listeners run, so one that sends the
    // notification again does not have its new entry removed here.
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

}  // namespace

BrelNotificationChannel::BrelNotificationChannel(std::string id, std::string name, std::string description)
    : BrelNotificationChannel(std::move(id), std::move(name), std::move(description), NotificationStyle::Popup,
                              PrivacyMode::Public, true, true, false) {}

BrelNotificationChannel::BrelNotificationChannel(std::string id, std::string name, std::string description,
                                                 NotificationStyle style, PrivacyMode privacy, bool isShowsBadge,
                                                 bool isVibrates, bool isHighPriority,
                                                 const std::vector<Brel::VibrationPattern>& vibrationPattern)
    : Style(style),
      Privacy(privacy),
      Id(std::move(id)),
      Name(std::move(name)),
      Description(std::move(description)),
      IsShowsBadge(isShowsBadge),
      IsVibrates(isVibrates),
      IsHighPriority(isHighPriority) {
    // The pairs are laid end to end: {0, 200} and {100, 300} give 0, 200, 100, 300.
    for (const auto& [wait, vibration] : vibrationPattern)
        VibrationPattern.insert(VibrationPattern.end(), {wait, vibration});
}

namespace BrelNotificationManager {

void Initialize() {
    // A second call does nothing, so the device's signal is not connected twice.
    if (Service<Manager>::Find()) return;
    // The manager must exist before the first CreateChannel, which finds it through Instance.
    Manager& manager = Service<Manager>::Emplace<Manager>();
    using enum NotificationStyle;
    constexpr auto Public = PrivacyMode::Public;
    // Badge, vibration and passing do-not-disturb, in that order.
    CreateChannel({DefaultChannel, "Brel Channel", "Generic notification", Default, Public, false, true, false});
    CreateChannel({NoticeChannel, "Brel Notice Channel", "News feed notification", Popup, Public, true, true, true});
    CreateChannel(
        {ReminderChannel, "Brel Reminder Channel", "Reminder notification", Popup, Public, true, true, false});
    manager.device.onReceived.Connect(&manager, &Manager::OnReceived);
}

Task<bool> RequestPermission() {
    return Instance().device.RequestPermission();
}

// Returns a reference, so the caller sets the icon by assigning to it. It is kept outside Manager
// and can be set before Initialize.
std::string& DefaultHeaderIcon() {
    return Global<DefaultIcons>().header;
}

std::string& DefaultBodyIcon() {
    return Global<DefaultIcons>().body;
}

int SendNotification(BrelNotification notification, std::string_view channelId) {
    Manager& manager = Instance();
    // An unknown channel id falls back to the default channel.
    notification.Group = GetChannel(channelId) ? channelId : DefaultChannel;
    notification.Subtitle.clear();
    notification.ShouldAutoCancel = true;
    // Set for the reminder channel alone, whatever the caller asked for.
    notification.ShowInForeground = notification.Group == ReminderChannel;
    // The file stores ticks without their kind and reads them back as local time.
    if (notification.DeliveryTime.Kind() == DateTimeKind::Utc)
        notification.DeliveryTime = notification.DeliveryTime.ToLocalTime();
    // The caller's own icon wins; the default fills a blank one, and if both are blank the field
    // stays as it is.
    if (Strings::IsBlank(notification.IconSmall) && !Strings::IsBlank(DefaultHeaderIcon()))
        notification.IconSmall = DefaultHeaderIcon();
    if (Strings::IsBlank(notification.IconLarge) && !Strings::IsBlank(DefaultBodyIcon()))
        notification.IconLarge = DefaultBodyIcon();

    const int id = manager.device.Schedule(ToPlatform(notification));
    Log::Info(Format(notification.Id ? "Update Noti : {0}" : "New Noti : {0}", id));
    notification.Id = id;
    // An update may come back under an id already in the list; removing the old entry first keeps
    // one entry to an id.
    manager.Forget(id);
    manager.pending.push_back(std::move(notification));
    // Save also drops the new entry if its time has already passed.
    manager.Save();
    return id;
}

int SendNotification(std::string title, std::string body, DateTime deliveryTime, std::string tag,
                     NotificationType type) {
    return SendNotification({std::move(title), std::move(body), deliveryTime, std::move(tag)}, ChannelOf(type));
}

// The channel comes before the tag in the call below, which picks the overload that takes a
// channel id.
int SendNotification(std::string title, std::string body, double seconds, std::string tag, NotificationType type) {
    return SendNotification(std::move(title), std::move(body), seconds, ChannelOf(type), std::move(tag));
}

int SendNotification(std::string title, std::string body, double seconds, std::string_view channelId, std::string tag) {
    return SendNotification({std::move(title), std::move(body), seconds, std::move(tag)}, channelId);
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

// Acts on what is already displayed, so the list of pending entries is not touched.
void DismissDisplayedNotification(int notificationId) {
    Instance().device.DismissDisplayed(notificationId);
}

void DismissAllDisplayedNotifications() {
    Instance().device.DismissAllDisplayed();
}

// Returns a copy of the first match, so a change to it takes effect by sending it again, which
// replaces the original under its id.
std::optional<BrelNotification> FindNotificationId(const std::function<bool(const BrelNotification&)>& matches) {
    Instance().DropDue();
    const auto found = std::ranges::find_if(Instance().pending, matches);
    return found == Instance().pending.end() ? std::nullopt : std::optional(*found);
}

// Comes from the device, not from the list, so Tag is empty.
std::optional<BrelNotification> GetLastSelectedNotifications() {
    const auto opened = Instance().device.LastOpened();
    return opened ? std::optional(FromPlatform(*opened)) : std::nullopt;
}

Signal<const BrelNotification&>& OnNotificationReceivedEvent() {
    return Instance().received;
}

std::optional<BrelNotificationChannel> GetChannel(std::string_view channelId) {
    const auto found = std::ranges::find(Instance().channels, channelId, &BrelNotificationChannel::Id);
    return found == Instance().channels.end() ? std::nullopt : std::optional(*found);
}

bool CreateChannel(const BrelNotificationChannel& channel) {
    Manager& manager = Instance();
    if (Strings::IsBlank(channel.Id) || Strings::IsBlank(channel.Name) || Strings::IsBlank(channel.Description))
        throw std::invalid_argument("channel");
    // For an id already taken the result is false, and the first channel stays as it was.
    if (GetChannel(channel.Id)) return false;
    manager.device.RegisterChannel(ToPlatform(channel));
    manager.channels.push_back(channel);
    return true;
}

// Registers a known channel with the device again under new settings; an unknown id is ignored
// without an error. A blank name or description is taken from the existing channel, so a caller
// can change just the other settings.
void SetupChannel(std::string_view channelId, BrelNotificationChannel channel) {
    const auto registered = GetChannel(channelId);
    if (!registered) return;
    channel.Id = registered->Id;
    if (Strings::IsBlank(channel.Name)) channel.Name = registered->Name;
    if (Strings::IsBlank(channel.Description)) channel.Description = registered->Description;
    Instance().device.RegisterChannel(ToPlatform(channel));
}

}  // namespace BrelNotificationManager
}  // namespace Orvane::Brel
