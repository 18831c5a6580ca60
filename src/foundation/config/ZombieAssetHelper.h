#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/Wait.h"

namespace Orvane {
class Component;
}

namespace Orvane::Brel {

class IZombieAsset {
public:
    virtual ~IZombieAsset() = default;

    virtual std::string Name() const = 0;
    /// For authoring tools; the application never calls it.
    virtual void OnCreate() {}
    /// Follows a synchronous load.
    virtual void OnLoad() {}
    /// Follows an asynchronous load, in place of OnLoad.
    virtual Task<> OnLoadAsync(Cancellation) { co_return; }
};

/// Where a settings asset lives. Blanks around the two texts do not count.
struct ZombieAssetSetting {
    std::string_view AssetFolder;
    std::string_view CustomAssetName;
    bool AllowMultiple = false;
    bool UseOnEditorOnly = false;
};

/// The type of a settings type's `static constexpr Setting`. It names the type that carries it, and the base type, if
/// any, whose setting it continues: folders are joined from the topmost base down, and a name is not inherited.
template <class Owner, class Base = void>
struct SettingOf : ZombieAssetSetting {
    using OwnerType = Owner;
    using BaseType = Base;

    constexpr SettingOf(std::string_view folder, std::string_view name = {}, bool allowMultiple = false,
                        bool useOnEditorOnly = false)
        : ZombieAssetSetting{folder, name, allowMultiple, useOnEditorOnly} {}
};

/// As a base class: tells authoring tools not to create the asset on their own.
struct DisableAutoGenerateZombieAsset {};

/// As a type's `using RequiredComponents`: what its template must also carry.
template <class... Components>
struct ZombieBehaviourRequireComponent {
    static_assert((std::is_base_of_v<Component, Components> && ...), "type is not subclass of Component type.");
    static std::vector<std::type_index> ComponentTypes() { return {typeid(Components)...}; }
};

/// What holds for all settings assets.
struct ZombieAssetGlobalSetting {
    static constexpr std::string_view DefaultAssetFolderIfNotSet = "Assets/Brel/Resources";

    std::string DefaultAssetFolder{DefaultAssetFolderIfNotSet};
    bool DisableAutoGeneration = false;

    static ZombieAssetGlobalSetting& Current();
    static std::string GetDefaultAssetFolder() { return Current().DefaultAssetFolder; }
};

/// Subscribers that are asked when nothing else has an answer. All run, in order; the last one's answer counts.
template <class Answer, class... Arguments>
class FallbackHook {
public:
    ScopedConnection Subscribe(std::function<Answer(Arguments...)> hook) {
        return _hooks.Connect([hook = std::move(hook)](std::optional<Answer>& answer, Arguments... arguments) {
            if constexpr (IsTask<Answer>)
                if (answer) std::move(*answer).Detach();
            answer = hook(std::move(arguments)...);
        });
    }

    /// None without subscribers.
    std::optional<Answer> Ask(Arguments... arguments) const {
        std::optional<Answer> answer;
        _hooks.Raise(answer, std::move(arguments)...);
        return answer;
    }

private:
    Signal<std::optional<Answer>&, Arguments...> _hooks;
};

/// A type as the settings assets see it, for code that knows it only at run time.
struct ZombieAssetType {
    enum class Kind { Other, Data, Component };

    std::string name;
    Kind kind = Kind::Other;
    /// From the topmost base down; the last is the type's own if `hasOwnSetting`.
    std::vector<ZombieAssetSetting> settings;
    bool hasOwnSetting = false;
    std::vector<std::type_index> requiredComponents;
    /// Empty for a type without a GetOrLoad.
    std::function<IZombieAsset*(std::string_view)> getOrLoad;
    /// Throws a null pointer to the type, whose bases a handler can then recognise.
    void (*throwPointer)() = nullptr;

    template <class T>
    static const ZombieAssetType& Of() {
        static const ZombieAssetType type = Describe<T>();
        return type;
    }

    template <class Base>
    bool IsA() const {
        try {
            throwPointer();
        } catch (const Base*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }

    /// Without its namespace.
    static std::string ShortName(const std::type_info& type);

private:
    template <class T>
    void CollectSettings() {
        if constexpr (requires { T::Setting; }) {
            CollectSettings<typename decltype(T::Setting)::BaseType>();
            settings.push_back(T::Setting);
        }
    }

    template <class T>
    static ZombieAssetType Describe() {
        ZombieAssetType type{.name = ShortName(typeid(T)), .throwPointer = [] { throw static_cast<T*>(nullptr); }};
        if constexpr (std::is_base_of_v<IZombieAsset, T>) type.kind = Kind::Data;
        if constexpr (requires(T& component) { component.GetNode(); }) type.kind = Kind::Component;
        type.CollectSettings<T>();
        if constexpr (requires { T::Setting; })
            type.hasOwnSetting = std::is_same_v<typename decltype(T::Setting)::OwnerType, T>;
        if constexpr (requires { typename T::RequiredComponents; })
            type.requiredComponents = T::RequiredComponents::ComponentTypes();
        if constexpr (requires { T::GetOrLoad(""); }) {
            type.getOrLoad = [](std::string_view name) {
                const auto asset = T::GetOrLoad(name);
                return asset ? dynamic_cast<IZombieAsset*>(&*asset) : nullptr;
            };
        }
        return type;
    }
};

/// Derives a settings asset's folders, names and paths from its type.
namespace ZombieAssetHelper {

/// The type's own setting, with `inherit` else the nearest base's, else an empty one.
ZombieAssetSetting GetSetting(const ZombieAssetType& type, bool inherit);
bool IsUsedOnEditorOnly(const ZombieAssetType& type);
std::string GetAssetFolder(const ZombieAssetType& type);
/// What follows "/Resources/" in the folder, ending in "/" unless it is empty.
std::string ResolveResourcesFolder(std::string_view assetFolder);
/// Asked for a folder that has no "/Resources" in it.
FallbackHook<std::string, std::string_view>& FallbackResolveResourcesFolder();
std::string GetResourcesPath(const ZombieAssetType& type, std::string_view specificAssetName = {});

/// For authoring tools: the project path of the asset's file, and that of its user variant.
std::string GetAssetPath(const ZombieAssetType& type, std::string_view extensionWithDot = {},
                         std::string_view specificAssetName = {}, bool userAsset = false);
std::string GetUserAssetPath(std::string_view assetPath);
inline const std::vector<std::type_index>& GetRequiredComponentTypes(const ZombieAssetType& type) {
    return type.requiredComponents;
}

namespace Detail {
IZombieAsset* GetOrLoadAs(const ZombieAssetType* type, bool fits, const std::type_info& wanted, std::string_view name);
}

/// The cached asset of a type known only at run time. Throws std::invalid_argument for a type that cannot give one.
template <class Interface>
Interface* GetOrLoad(const ZombieAssetType* type, std::string_view specificAssetName = {}) {
    const bool fits = type && type->IsA<Interface>();
    return dynamic_cast<Interface*>(Detail::GetOrLoadAs(type, fits, typeid(Interface), specificAssetName));
}

}  // namespace ZombieAssetHelper

/// The developer log, with the settings assets' prefix.
namespace ZombieAssetLogger {
void Info(std::string_view message);
void Error(std::string_view message);
}  // namespace ZombieAssetLogger

}  // namespace Orvane::Brel
