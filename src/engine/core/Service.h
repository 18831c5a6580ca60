#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace Orvane {

/// Where a floor finds the implementation of an interface that it declares but cannot implement itself: a device, an
/// outside service, or something on a higher floor. `app/` provides them all; a test provides its own.
template <class Interface>
class Service {
public:
    /// Throws when nothing has been provided.
    static Interface& Get() {
        if (Interface* service = Find()) return *service;
        throw std::logic_error("Nothing provides " + TypeName(typeid(Interface)));
    }
    static Interface* Find() { return Global<Service>()._provided.get(); }

    /// Makes an `Implementation` that lives until the engine ends or another is provided.
    template <class Implementation, class... Arguments>
    static Implementation& Emplace(Arguments&&... arguments) {
        auto service = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
        Provide(service);
        return *service;
    }
    static void Provide(std::shared_ptr<Interface> service) { Global<Service>()._provided = std::move(service); }
    /// Lends an object that outlives the engine.
    static void Provide(Interface& service) { Provide(std::shared_ptr<Interface>(std::shared_ptr<void>(), &service)); }

private:
    std::shared_ptr<Interface> _provided;
};

}  // namespace Orvane
