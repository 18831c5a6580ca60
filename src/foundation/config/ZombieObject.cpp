/*
 * Looks up one settings file and passes its JSON to the reader. A missing file is no error, the
 * reader just never runs, and a JsonError from the reader gains the file name too.
 */
#include "foundation/config/ZombieObject.h"

#include "engine/core/Assets.h"

namespace Orvane::Brel {

void ReadSettingsFile(std::string_view path, const std::function<void(const Json&)>& read) {
    const std::string name = Format("settings/{0}.json", path);
    if (!Assets::Find(name)) return;
    try {
        read(Json::Parse(Assets::Read(name)));
    } catch (const JsonError& error) {
        throw AssetError(name + ": " + error.what());
    }
}

}  // namespace Orvane::Brel
