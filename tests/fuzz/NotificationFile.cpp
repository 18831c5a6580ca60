// "brel.nt", the file of the notifications that are scheduled and not yet due. Its reader never fails: it keeps the
// entries before any damage. What it kept must write and read back the same.

#include <cstdlib>
#include <tuple>

#include "Fuzzing.h"
#include "analytics/notifications/BrelNotification.h"

namespace Orvane::Brel {
namespace {

auto Fields(const BrelNotification& entry) {
    return std::tie(entry.Id, entry.Tag, entry.Title, entry.Body, entry.Subtitle, entry.Data, entry.Group,
                    entry.BadgeNumber, entry.ShouldAutoCancel, entry.DeliveryTime, entry.IconSmall, entry.IconLarge);
}

bool Same(const std::vector<BrelNotification>& a, const std::vector<BrelNotification>& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return Fields(x) == Fields(y); });
}

}  // namespace
}  // namespace Orvane::Brel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;
    Fuzzing::Sandbox sandbox;
    const Brel::DeliveredNotificationSerializer file("brel.nt");
    sandbox.Files().Write(file.FullName(), Fuzzing::Text(data, size));
    const auto kept = file.Deserialize();
    file.Serialize(kept);
    if (!Brel::Same(file.Deserialize(), kept)) std::abort();
    return 0;
}
