/*
 * Throws for an editor-only type before working out a path, so loading one never gets as far as a
 * lookup.
 */
#include "foundation/config/ZombieAsset.h"

namespace Orvane::Brel {

std::string LoadablePath(const ZombieAssetType& type, std::string_view specificAssetName) {
    if (ZombieAssetHelper::IsUsedOnEditorOnly(type))
        throw std::logic_error(type.name + " type asset is an editor asset. It can't load not in Editor.");
    return ZombieAssetHelper::GetResourcesPath(type, specificAssetName);
}

}  // namespace Orvane::Brel
