// A save file: its first byte picks the record, the rest is the file as the game keeps it. A file that begins with
// "{" is read as a storage without a cipher reads it, any other through the save-file cipher.
//
// What loads must save and load again to the same text. A file past the size of a record must not load, however well
// it is formed; the seeds hold records of what no play gives, which load as damaged.

#include <array>
#include <cstdlib>

#include "Fuzzing.h"
#include "foundation/crypto/Cryptography.h"
#include "foundation/storage/DataStorage.h"
#include "gameplay/shell/CustomData.h"
#include "services/records/PlayerRecords.h"

namespace Orvane {
namespace {

using Brel::IDataSource;
using Brel::StoredType;
using Storage = Brel::DataStorage<IDataSource>;

const std::array<StoredType, 9>& Records() {
    static const std::array<StoredType, 9> records{
        StoredType::Of<UserData>(),
        StoredType::Of<UserItemData>(),
        StoredType::Of<UserBuffData>(),
        StoredType::Of<UserWeeklyChallengeData>(),
        StoredType::Of<UserEventLogData>(),
        StoredType::Of<UserDailyChallengeData>(),
        StoredType::Of<UserDailyRewardData>(),
        StoredType::Of<UserTutorialData>(),
        StoredType::Of<CustomData>(),
    };
    return records;
}

/// The record that a storage holds after loading its file; null when the file was refused.
std::shared_ptr<IDataSource> Load(Storage& storage) {
    try {
        storage.LoadFromFileAsync().Result();
        return storage.Value();
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace
}  // namespace Orvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;
    if (size == 0) return 0;
    const StoredType& type = Records()[data[0] % Records().size()];
    const std::string_view file = Fuzzing::Text(data + 1, size - 1);

    Fuzzing::Sandbox sandbox;
    const auto storage = std::make_shared<Storage>("records", "record", nullptr, type);
    if (!file.starts_with('{')) storage->Crypto = std::make_shared<Brel::Cryptography>();
    sandbox.Files().Write(storage->FullName(), file);
    const bool loaded = Load(*storage) != nullptr;
    if (loaded && file.size() > Brel::MaxRecordBytes) std::abort();
    if (!loaded) return 0;

    storage->Crypto = nullptr;
    storage->SaveFromFileAsync().Result();
    const std::string saved = sandbox.Files().Read(storage->FullName(), 1 << 20);
    const auto again = std::make_shared<Storage>("records", "record", nullptr, type);
    if (!Load(*again)) std::abort();
    again->SaveFromFileAsync().Result();
    if (sandbox.Files().Read(storage->FullName(), 1 << 20) != saved) std::abort();
    return 0;
}
