#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Global.h"
#include "foundation/config/ZombieAssetHelper.h"

namespace Orvane::Brel {

/// The resources path of a type that the application may load; throws for an editor-only one.
std::string LoadablePath(const ZombieAssetType& type, std::string_view specificAssetName);

/// The loader and cache behind ZombieObject and ZombieBehaviour. `Pointer` is how that form refers to an asset, and
/// `Implementation::FindStored(path)` how it reads one. Every load answers null when there is no such asset.
template <class Interface, class Implementation, template <class> class Pointer>
class ZombieAsset : public IZombieAsset {
public:
    using Result = Pointer<Interface>;

    /// Loads anew, past the cache: the ".user" variant, else the asset itself, else what FallbackLoad answers.
    static Result Load(std::string_view specificAssetName = {}) {
        const std::string path = LoadablePath(ZombieAssetType::Of<Implementation>(), specificAssetName);
        Result asset = Implementation::FindStored(path + UserSuffix);
        if (!asset) asset = Implementation::FindStored(path);
        if (!asset) asset = FallbackLoad().Ask(path).value_or(nullptr);
        Implementation* loaded = As<Implementation>(asset);
        if (!loaded) return nullptr;
        loaded->OnLoad();
        return asset;
    }

    /// Loads on first use. Without a name, a missing asset is looked for again next time; with one, it is not.
    static Result GetOrLoad(std::string_view specificAssetName = {}) {
        if (const Result* cached = FindCached(specificAssetName)) return *cached;
        const Result asset = Load(specificAssetName);
        return State().cache[std::string(specificAssetName)] = asset;
    }

    static Task<Result> LoadAsync(std::string specificAssetName = {}, Cancellation cancellation = {}) {
        const std::string path = LoadablePath(ZombieAssetType::Of<Implementation>(), specificAssetName);
        Result asset;
        for (const char* suffix : {UserSuffix, ""}) {
            ThrowIfRequested(cancellation);
            co_await NextFrame();
            ThrowIfRequested(cancellation);
            asset = Implementation::FindStored(path + suffix);
            if (asset) break;
        }
        if (!asset)
            if (auto fallback = FallbackLoadAsync().Ask(path, cancellation)) asset = co_await std::move(*fallback);
        ThrowIfRequested(cancellation);
        if (IZombieAsset* loaded = As<IZombieAsset>(asset)) co_await loaded->OnLoadAsync(cancellation);
        ThrowIfRequested(cancellation);
        co_return asset;
    }

    static Task<Result> GetOrLoadAsync(std::string specificAssetName = {}, Cancellation cancellation = {}) {
        if (const Result* cached = FindCached(specificAssetName)) co_return *cached;
        const Result asset = co_await LoadAsync(specificAssetName, cancellation);
        co_return State().cache[specificAssetName] = As<Implementation>(asset) ? asset : Result();
    }

    static void ClearCache() { State().cache.clear(); }

    /// Asked with the resources path when nothing is stored there.
    static auto& FallbackLoad() { return State().fallback; }
    static auto& FallbackLoadAsync() { return State().asyncFallback; }

private:
    static constexpr const char* UserSuffix = ".user";

    struct Shared {
        /// By specific name; the type's one instance is under the empty name.
        std::map<std::string, Result, std::less<>> cache;
        FallbackHook<Result, std::string> fallback;
        FallbackHook<Task<Result>, std::string, Cancellation> asyncFallback;
    };

    static Shared& State() { return Global<Shared>(); }

    static const Result* FindCached(std::string_view name) {
        const auto entry = State().cache.find(name);
        return entry != State().cache.end() && (entry->second || !name.empty()) ? &entry->second : nullptr;
    }

    template <class T>
    static T* As(const Result& asset) {
        return asset ? dynamic_cast<T*>(&*asset) : nullptr;
    }

    static void ThrowIfRequested(const Cancellation& cancellation) {
        if (cancellation.IsRequested()) throw OperationCanceled();
    }
};

}  // namespace Orvane::Brel
