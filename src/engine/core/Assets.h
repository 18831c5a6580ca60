#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// An asset that is missing or malformed. The message names the file and, where it can, the element.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files that ship with the game, named by their path under `assets/`.
namespace Assets {

/// ../share/orvane, seen from the running program.
std::filesystem::path Root();
/// Puts a folder in front of the root: its files hide those of the same name.
void AddOverlay(std::filesystem::path folder);

/// None for a file that does not exist or a name that leads out of the assets.
std::optional<std::filesystem::path> Find(std::string_view name);
/// Throws AssetError when the file cannot be read.
std::string Read(std::string_view name);
/// The names of the files in and below `folder` that end in `extension` (".xml"), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets
}  // namespace Orvane
