#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Global.h"
#include "services/screens/Controller.h"

namespace Orvane {

class PopupController;

namespace Detail {

/// At most one object of each type, for the factory `Owner`.
template <class Owner>
class InstanceCache {
public:
    template <class T, class Make>
    static std::shared_ptr<T> Get(Make make) {
        auto& instances = Global<InstanceCache>()._instances;
        if (!instances.contains(typeid(T))) instances.emplace(typeid(T), make());
        return std::static_pointer_cast<T>(instances.at(typeid(T)));
    }
    static void Clear() { std::exchange(Global<InstanceCache>()._instances, {}); }

private:
    std::map<std::type_index, std::shared_ptr<void>> _instances;
};

}  // namespace Detail

class ControllerFactory {
public:
    template <class T>
    static std::shared_ptr<T> Create() {
        auto controller = std::make_shared<T>();
        static_cast<Controller&>(*controller).InitializeInternal();
        return controller;
    }
    /// The one shared `T`, made on the first request.
    template <class T>
    static std::shared_ptr<T> CreateOrGet() {
        return Detail::InstanceCache<ControllerFactory>::Get<T>(&Create<T>);
    }
    /// Forgets the shared controllers.
    static void Reset() { Detail::InstanceCache<ControllerFactory>::Clear(); }

    /// Lets Create(type) make a `T`, for a controller whose type is chosen while the game runs.
    template <std::derived_from<Controller> T>
    static void Register() {
        Makers()[typeid(T)] = [] { return std::static_pointer_cast<Controller>(std::make_shared<T>()); };
    }
    /// A new controller of a registered type, ready as Create<T>() leaves one. Null when the type is not a popup
    /// controller, or was never registered.
    static std::shared_ptr<PopupController> Create(std::type_index type);

private:
    static std::map<std::type_index, std::function<std::shared_ptr<Controller>()>>& Makers();
};

/// Marks a plain object of observable values.
struct IModel {};

class ModelFactory {
public:
    /// The one shared `T`, made on the first request.
    template <std::derived_from<IModel> T>
    static std::shared_ptr<T> CreateOrGet() {
        return Detail::InstanceCache<ModelFactory>::Get<T>([] { return std::make_shared<T>(); });
    }
    /// Every model is made anew at its next request; for when another player's records are loaded.
    static void Reset() { Detail::InstanceCache<ModelFactory>::Clear(); }
};

}  // namespace Orvane
