/*
 * Packs the game's tables from the command line: it reads and checks the folder, applies the rules
 * to the loaded data, and writes the encrypted archive if nothing was found. Problems go to the
 * error stream, and the exit status tells a build whether it can go on.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/FileBytes.h"
#include "pack-tables/TablePacker.h"
#include "services/tables/CustomGameDataCenter.h"
#include "services/tables/GameDataCenter.h"
#include "services/tables/TableRules.h"

namespace Orvane {
namespace {

/// Writes the archive, or answers what is wrong with the tables.
std::vector<std::string> Pack(const char* folder, const char* keysFile, const char* archive) {
    const auto game = Brel::TableSet::Create<GameDataCenter>();
    const auto custom = Brel::TableSet::Create<CustomGameDataCenter>();
    // The packer gets copies of the sets, but these share each `dataCenter` with the originals, so
    // what its constructor loads is what the rules read below.
    const TablePacker packer(folder, {game, custom});
    if (!packer.Problems().empty()) return packer.Problems();

    auto broken = CheckTableRules(*std::static_pointer_cast<GameDataCenter>(game.dataCenter),
                                  *std::static_pointer_cast<CustomGameDataCenter>(custom.dataCenter),
                                  [&](std::string_view table, int id) { return packer.RowOrigin(table, id); });
    // The keys are loaded and the archive is written only after every check, so tables with
    // problems leave an existing archive untouched.
    if (broken.empty())
        WriteFileBytes(archive,
                       packer.Archive(Brel::SecurityAgentFactory::Create(Brel::KeySettings::Load(keysFile).tables)));
    return broken;
}

}  // namespace
}  // namespace Orvane

int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "usage: pack-tables TABLE_FOLDER KEYS_FILE ARCHIVE\n");
        return EXIT_FAILURE;
    }
    const auto problems = Orvane::Pack(argv[1], argv[2], argv[3]);
    if (problems.empty()) return EXIT_SUCCESS;
    fmt::print(stderr, "{}\nThe tables were not packed. Problems: {}\n", fmt::join(problems, "\n"), problems.size());
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "pack-tables: {}\n", error.what());
    return EXIT_FAILURE;
}
