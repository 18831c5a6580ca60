#include "services/records/PlayerRecords.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/common/Well512.h"

namespace Orvane {

std::string NewGuestName() {
    return Format("Guest_{0:D6}", Well512::Next(100001, 999999));
}

int UserTutorialData::Hash(std::string_view key) {
    const std::u16string units = Strings::ToUtf16(key);
    std::array<std::uint32_t, 2> lanes{5381, 5381};
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = lanes[i % 2] * 33 ^ units[i];
    return static_cast<int>(lanes[0] + lanes[1] * 1566083941);
}

bool UserTutorialData::IsWatchedTutorial(std::string_view key) const {
    return std::ranges::count(hashTutorialData, Hash(key)) > 0;
}

void UserTutorialData::WatchTutorial(std::string_view key) {
    const int hash = Hash(key);
    Log::Info(Format("tutorial hash = {0}", hash));
    Log::Info(Format("tutorial Contains = {0}", IsWatchedTutorial(key)));
    std::erase(hashTutorialData, hash);
    hashTutorialData.push_back(hash);
}

}  // namespace Orvane
