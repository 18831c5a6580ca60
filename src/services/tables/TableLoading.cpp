#include "services/tables/TableLoading.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Files.h"
#include "services/tables/CustomGameDataCenter.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {
namespace {

std::string PersistentFolder() {
    return Service<Platform::IFiles>::Get().DataFolder().string();
}

}  // namespace

Task<> LoadAllDataCenter() {
    const auto agent = Brel::SecurityAgentFactory::Create(Brel::KeySettings::Get().tables);
    // Both are started before either is awaited, so that their archives are unpacked side by side.
    auto loadingGame = TableLoading<GameDataCenter>::LoadDataZip(PersistentFolder(), {}, agent);
    auto loadingCustom = TableLoading<CustomGameDataCenter>::LoadDataZip(PersistentFolder(), {}, agent);
    const auto game = co_await std::move(loadingGame);
    const auto custom = co_await std::move(loadingCustom);
    if (game && custom) co_return;
    // An archive that cannot be opened fails both for the same reason.
    throw std::runtime_error("The game's tables could not be loaded. " + game.error +
                             (custom.error == game.error ? "" : custom.error));
}

TableFiles::Copy TableFiles::CopyTableStreamingToDataPathForAndroid(std::string_view fileName) {
    Copy copy{.copiedPath = Assets::Root().string().append(fileName)};
    try {
        Log::Info(fmt::format("[Table]Start download from StreamingAssets: {}", fileName));
        const std::string bytes = Assets::Read(fileName.substr(1));
        copy.copiedPath = PersistentFolder().append(fileName);
        Platform::IFiles& files = Service<Platform::IFiles>::Get();
        if (files.FolderExists(copy.copiedPath)) {
            // Nothing could take the copy's name: the folder is set aside as a damaged file would be.
            Log::Warning(fmt::format("[Table]{} is a folder: setting it aside", copy.copiedPath));
            files.Move(copy.copiedPath, copy.copiedPath + ".damaged");
        }
        Log::Info(fmt::format("[Table]Write {} to {}", fileName, copy.copiedPath));
        Service<Platform::IFiles>::Get().Write(copy.copiedPath, bytes);
        Log::Info("[Table]Write complete");
        copy.isCopied = true;
    } catch (...) {
        Log::Exception();
        Log::Warning("============ EXCEPTION ============");
    }
    return copy;
}

void TableFiles::CopyTableStreamingToDataPathForAndroid(const Brel::TableSet& set) {
    for (const auto& table : set.tables)
        CopyTableStreamingToDataPathForAndroid(fmt::format("/{}.csv", Strings::Replace(table.memberName, "Data", "")));
}

}  // namespace Orvane
