/*
 * Keeps the scheduled notifications in a small binary file. Serialize packs a count and then each
 * entry through Writer, and Deserialize takes them apart in the same order through Reader. The
 * format has no field names or version, so Write and Read must change together, and a changed
 * layout misreads older files.
 */
#include "analytics/notifications/BrelNotification.h"

#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Files.h"

// Integers are little-endian. A text follows its length, which is written seven bits to the byte, low bits first.
namespace Orvane::Brel {
namespace {

constexpr unsigned MoreLength = 0x80;
/// The notifications that a game has scheduled and not yet seen delivered: a few dozen.
constexpr std::size_t DeliveredFileBytes = 1 << 20;

struct Writer {
    std::string bytes;

    template <std::integral T>
    void Put(T value) {
        // The int 258 becomes the bytes 2, 1, 0, 0.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> 8 * i);
    }

    void Put(const std::string& text) {
        std::size_t length = text.size();
        // A length of 300 is written as 0xAC, 0x02: its low seven bits, 44, with the top bit set
        // to say that more follows, and then 300 >> 7.
        for (; length >= MoreLength; length >>= 7) bytes += static_cast<char>(length | MoreLength);
        bytes += static_cast<char>(length);
        bytes += text;
    }
};

struct Reader {
    std::string_view rest;

    // The other reads all go through here, so a file that ends early throws instead of being read
    // past its end.
    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw Platform::FileError("The list of notifications is cut short.");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    template <std::integral T>
    T Get() {
        std::uint64_t value = 0;
        // Without the unsigned cast, a byte from 0x80 up could be sign-extended and spill over the
        // higher bytes.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= std::uint64_t{static_cast<std::uint8_t>(Take(1)[0])} << 8 * i;
        return static_cast<T>(value);
    }

    std::string GetText() {
        std::size_t length = 0;
        // At most five bytes of length are read, for the shifts 0 to 28.
        for (int shift = 0; shift < 32; shift += 7) {
            const std::size_t part = Get<std::uint8_t>();
            length |= (part % MoreLength) << shift;
            if (part < MoreLength) break;
        }
        const std::string_view text = Take(length);
        return Strings::IsBlank(text) ? std::string() : std::string(text);
    }
};

void Write(Writer& file, const BrelNotification& entry) {
    // Thrown while the buffer is still being filled, so Serialize logs it and leaves the file as
    // it was.
    if (!entry.Id) throw std::invalid_argument("a delivered notification without an id");
    file.Put(*entry.Id);
    for (const auto* text : {&entry.Tag, &entry.Title, &entry.Body, &entry.Subtitle, &entry.Data, &entry.Group})
        file.Put(*text);
    // The flag tells Read whether a number follows.
    file.Put(entry.BadgeNumber.has_value());
    if (entry.BadgeNumber) file.Put(*entry.BadgeNumber);
    file.Put(entry.ShouldAutoCancel);
    file.Put(entry.DeliveryTime.Ticks());
    file.Put(entry.IconSmall);
    file.Put(entry.IconLarge);
}

BrelNotification Read(Reader& file) {
    BrelNotification entry;
    entry.Id = file.Get<int>();
    for (auto* text : {&entry.Tag, &entry.Title, &entry.Body, &entry.Subtitle, &entry.Data, &entry.Group})
        *text = file.GetText();
    if (file.Get<bool>()) entry.BadgeNumber = file.Get<int>();
    entry.ShouldAutoCancel = file.Get<bool>();
    // Ticks are stored without their kind, so a time must already be local when it is written;
    // SendNotification converts UTC times for this.
    entry.DeliveryTime = DateTime(file.Get<std::int64_t>(), DateTimeKind::Local);
    entry.IconSmall = file.GetText();
    entry.IconLarge = file.GetText();
    return entry;
}

}  // namespace

BrelNotification::BrelNotification(std::string title, std::string body, DateTime deliveryTime, std::string tag)
    : Tag(std::move(tag)), Title(std::move(title)), Body(std::move(body)), DeliveryTime(deliveryTime) {}

BrelNotification::BrelNotification(std::string title, std::string body, double seconds, std::string tag)
    : BrelNotification(std::move(title), std::move(body), Clock::Now().AddSeconds(seconds), std::move(tag)) {}

// The copy keeps the Id, if there is one, so sending it replaces the scheduled original.
BrelNotification::BrelNotification(const BrelNotification& notification, double seconds)
    : BrelNotification(notification) {
    DeliveryTime = Clock::Now().AddSeconds(seconds);
}

DeliveredNotificationSerializer::DeliveredNotificationSerializer(std::string_view fileName)
    : _fullName(Service<Platform::IFiles>::Get().DataFolder() / fileName) {}

void DeliveredNotificationSerializer::Serialize(const std::vector<BrelNotification>& list) const {
    try {
        Writer file;
        file.Put(static_cast<int>(list.size()));
        for (const BrelNotification& entry : list) Write(file, entry);
        Service<Platform::IFiles>::Get().Write(_fullName, file.bytes);
    } catch (const std::exception&) {
        Log::Exception();
    }
}

std::vector<BrelNotification> DeliveredNotificationSerializer::Deserialize() const {
    std::vector<BrelNotification> list;
    try {
        const auto& files = Service<Platform::IFiles>::Get();
        if (!files.FileExists(_fullName)) return list;
        const std::string bytes = files.Read(_fullName, DeliveredFileBytes);
        Reader file{bytes};
        // An entry already due is still read in full, since the next one starts where it ends, and
        // is then dropped. A count of zero or less gives an empty list.
        for (int left = file.Get<int>(); left > 0; --left)
            if (BrelNotification entry = Read(file); entry.DeliveryTime > Clock::Now())
                list.push_back(std::move(entry));
    } catch (const std::exception&) {
        Log::Exception();
    }
    return list;
}

}  // namespace Orvane::Brel
