/*
 * Resolves asset names against an ordered list of folders that starts with the program's own root
 * and grows at the front. Find settles a name on the first folder that holds such a file, and Read
 * opens what Find settled on. List visits the folders too but merges their names, so an overlay
 * can replace a file but not remove one.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Global.h"

namespace Orvane {
namespace fs = std::filesystem;
namespace {

struct SearchPath {
    std::vector<fs::path> folders{Assets::Root()};
};

std::vector<fs::path>& Folders() {
    return Global<SearchPath>().folders;
}

}  // namespace

fs::path Assets::Root() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "orvane";
}

void Assets::AddOverlay(fs::path folder) {
    Folders().insert(Folders().begin(), std::move(folder));
}

std::optional<fs::path> Assets::Find(std::string_view name) {
    const fs::path relative(name);
    // The test goes by whole path components: "a..b.xml" passes, while "ui/../a.xml" is refused
    // although it would stay inside.
    if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) return std::nullopt;
    for (const fs::path& folder : Folders())
        if (std::error_code ignored; fs::is_regular_file(folder / relative, ignored)) return folder / relative;
    return std::nullopt;
}

std::string Assets::Read(std::string_view name) {
    // A name without a file becomes the empty path, which fails to open, so both failures end in
    // the same AssetError.
    std::ifstream file(Find(name).value_or(fs::path()), std::ios::binary);
    if (!file) throw AssetError(fmt::format("{}: the asset is missing or unreadable", name));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and folds a file found in several folders into one entry.
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
            if (entry.path().extension() == extension) names.insert(entry.path().lexically_relative(root).string());
    }
    return {names.begin(), names.end()};
}

}  // namespace Orvane
