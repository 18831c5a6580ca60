/*
 * Reads the shipped archive into the two table sets and installs them as the loaded ones.
 */
#include "support/services/TablesTest.h"

#include "engine/core/Assets.h"
#include "foundation/crypto/KeySettings.h"
#include "foundation/tables/DataLoaderFactory.h"
#include "foundation/tables/DataService.h"

namespace Orvane {
namespace {

template <class Set>
std::shared_ptr<const Set> ReadShipped() {
    const auto agent = Brel::SecurityAgentFactory::Create(Brel::KeySettings::Get().tables);
    const auto archive = Brel::DataLoaderFactory::CreateFromZipFile(Assets::Root() / "zip.zip", {}, &agent);
    const auto set = Brel::TableSet::Create<Set>();
    const Brel::LoadResult result = Brel::LoadTableSet(set, archive).Result();
    if (!result) throw std::runtime_error(result.ErrorMessage);
    return std::static_pointer_cast<const Set>(set.dataCenter);
}

}  // namespace

void TablesTest::RestoreTables() {
    // The statics are filled on the first call and kept for the process. EditRows changes a copy
    // of the loaded set, so these stay as shipped, and installing them again undoes the edits.
    static const auto game = ReadShipped<GameDataCenter>();
    static const auto board = ReadShipped<CustomGameDataCenter>();
    TableLoader<GameDataCenter>::SetTable(game);
    TableLoader<CustomGameDataCenter>::SetTable(board);
}

}  // namespace Orvane
