/*
 * Works out from a type and its chain of settings where its asset lives. The folders of the chain
 * are joined, and the asset's name completes either a path for loading, cut after the Resources
 * folder, or a file path with an extension. The default folder and the fallback hook are shared
 * state, so a change to them affects the paths worked out afterwards. GetOrLoadAs loads by a type
 * known only at run time.
 */
#include "foundation/config/ZombieAssetHelper.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"

namespace Orvane::Brel {

ZombieAssetGlobalSetting& ZombieAssetGlobalSetting::Current() {
    return Global<ZombieAssetGlobalSetting>();
}

std::string ZombieAssetType::ShortName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // The search ends at the first template bracket, so "A::Box<B::C>" gives "Box<B::C>" and not
    // "C>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

namespace ZombieAssetHelper {

namespace {

struct Hooks {
    FallbackHook<std::string, std::string_view> resolveFolder;
};

std::string AssetName(const ZombieAssetType& type, std::string_view specificAssetName) {
    if (!specificAssetName.empty()) return std::string(specificAssetName);
    // Only the type's own setting counts. An inherited custom name would give a base and its
    // derived types the same asset name.
    const std::string custom = Strings::Trim(GetSetting(type, false).CustomAssetName);
    return custom.empty() ? type.name : custom;
}

std::string_view DefaultExtension(const ZombieAssetType& type) {
    if (type.kind == ZombieAssetType::Kind::Other) throw std::invalid_argument(type.name);
    return type.kind == ZombieAssetType::Kind::Component ? ".xml" : ".asset";
}

}  // namespace

ZombieAssetSetting GetSetting(const ZombieAssetType& type, bool inherit) {
    // The last entry is the type's own if it has one, and otherwise an inherited one. A type with
    // hasOwnSetting must therefore have a non-empty list.
    return type.hasOwnSetting || (inherit && !type.settings.empty()) ? type.settings.back() : ZombieAssetSetting();
}

bool IsUsedOnEditorOnly(const ZombieAssetType& type) {
    // One such setting anywhere in the chain is enough, and a later one cannot undo it.
    return std::ranges::any_of(type.settings, &ZombieAssetSetting::UseOnEditorOnly);
}

std::string GetAssetFolder(const ZombieAssetType& type) {
    std::vector<std::string> folders;
    // Blank folders are left out, so they add no empty step: "Assets/Resources", " " and "UI" give
    // "Assets/Resources/UI".
    for (const ZombieAssetSetting& setting : type.settings)
        if (!Strings::IsBlank(setting.AssetFolder)) folders.push_back(Strings::Trim(setting.AssetFolder));
    if (folders.empty()) return ZombieAssetGlobalSetting::GetDefaultAssetFolder();
    return Strings::Replace(Strings::Join(folders, "/"), "\\", "/");
}

std::string ResolveResourcesFolder(std::string_view assetFolder) {
    constexpr std::string_view Marker = "/Resources/";
    // The closing slash lets a folder that ends in "/Resources" match as well, and leaves a result
    // to which a name can be added directly: "Assets/Brel/Resources/BuildSettings" gives
    // "BuildSettings/".
    const std::string folder = Strings::TrimEnd(assetFolder, "/") + "/";
    if (const std::size_t marker = folder.find(Marker); marker != std::string::npos)
        return folder.substr(marker + Marker.size());
    // The answer is used as it stands, so it has to bring its own closing slash where one is
    // needed.
    if (auto answer = FallbackResolveResourcesFolder().Ask(assetFolder)) return std::move(*answer);
    throw std::runtime_error(Format("Failed to resolve resources folder from assetFolder. (\"{0}\")", assetFolder));
}

FallbackHook<std::string, std::string_view>& FallbackResolveResourcesFolder() {
    return Global<Hooks>().resolveFolder;
}

std::string GetResourcesPath(const ZombieAssetType& type, std::string_view specificAssetName) {
    return ResolveResourcesFolder(GetAssetFolder(type)) + AssetName(type, specificAssetName);
}

std::string GetAssetPath(const ZombieAssetType& type, std::string_view extensionWithDot,
                         std::string_view specificAssetName, bool userAsset) {
    // The default is asked for only without a given extension, so a type of another kind throws
    // only then.
    return Format("{0}/{1}{2}{3}", GetAssetFolder(type), AssetName(type, specificAssetName), userAsset ? ".user" : "",
                  extensionWithDot.empty() ? DefaultExtension(type) : extensionWithDot);
}

std::string GetUserAssetPath(std::string_view assetPath) {
    std::filesystem::path path(assetPath);
    // Turns "a/b.json" into "a/b.user.json".
    return path.replace_extension(".user" + path.extension().string()).string();
}

IZombieAsset* Detail::GetOrLoadAs(const ZombieAssetType* type, bool fits, const std::type_info& wanted,
                                  std::string_view name) {
    // Comes first, as the other checks read the type. The caller has already settled `fits`, and
    // `wanted` serves only the message.
    if (!type) throw std::invalid_argument("zombieAssetType");
    if (!type->IsA<IZombieAsset>())
        throw std::invalid_argument(type->name + " 타입은 IZombieAsset을 구현하지 않았습니다.");
    if (!fits) {
        throw std::invalid_argument(Format("{0} 타입은 {1}이 아니거나 상속하거나 구현하지 않았습니다.", type->name,
                                           ZombieAssetType::ShortName(wanted)));
    }
    if (!type->getOrLoad)
        throw std::invalid_argument(type->name + " 타입에 GetOrLoad 메서드가 구현되어 있지 않습니다.");
    return type->getOrLoad(name);
}

}  // namespace ZombieAssetHelper

namespace ZombieAssetLogger {

constexpr std::string_view Line = "<color=#6B8E23>[ZombieAsset]</color> {0}";

void Info(std::string_view message) {
    Log::Info(Format(Line, message));
}

void Error(std::string_view message) {
    Log::Error(Format(Line, message));
}

}  // namespace ZombieAssetLogger
}  // namespace Orvane::Brel
