#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace Orvane::Brel {

/// A local notification, as it is asked for and as it is scheduled. A copy is a request for the same again.
struct BrelNotification {
    BrelNotification() = default;
    BrelNotification(std::string title, std::string body, DateTime deliveryTime, std::string tag);
    /// Due that many seconds from now.
    BrelNotification(std::string title, std::string body, double seconds, std::string tag);
    /// A copy due that many seconds from now.
    BrelNotification(const BrelNotification& notification, double seconds);

    /// None until it is scheduled; sending one with an id replaces the one scheduled under it.
    std::optional<int> Id;
    std::string Tag;
    std::string Title;
    std::string Body;
    /// Not shown on this platform.
    std::string Subtitle;
    /// Handed back when the player opens the game from it.
    std::string Data;
    /// The channel's id. This and the two flags are settled by the sending.
    std::string Group;
    std::optional<int> BadgeNumber;
    bool ShouldAutoCancel = true;
    bool ShowInForeground = false;
    /// Local time.
    DateTime DeliveryTime;
    std::string IconSmall;
    std::string IconLarge;
};

/// The file of the notifications that are scheduled and not yet due. Its errors are logged and go no further.
class DeliveredNotificationSerializer {
public:
    explicit DeliveredNotificationSerializer(std::string_view fileName);

    const std::filesystem::path& FullName() const { return _fullName; }
    void Serialize(const std::vector<BrelNotification>& list) const;
    /// The entries that are not yet due; of a damaged file, those before the damage.
    std::vector<BrelNotification> Deserialize() const;

private:
    std::filesystem::path _fullName;
};

}  // namespace Orvane::Brel
