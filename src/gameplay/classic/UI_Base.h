#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/ui/Pointer.h"
#include "gameplay/Define.h"

namespace Orvane {

/// Runs actions when its node is clicked, held, pressed or released.
class UI_EventHandler : public Component, public IPressHandler {
public:
    UI_EventHandler() { Pointer::Start(); }

    /// An action is bound at most once to each event: binding it again only moves it to the end.
    template <class Owner>
    void Bind(Define::UIEvent event, Owner* owner, void (Owner::*action)()) {
        const auto key = std::pair(owner, action);
        std::erase_if(_bindings, [&](const Binding& binding) {
            const auto* bound = std::any_cast<decltype(key)>(&binding.key);
            return binding.event == event && bound && *bound == key;
        });
        _bindings.push_back({event, key, _signals[event].Connect(owner, action)});
    }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    struct Binding {
        Define::UIEvent event;
        std::any key;
        ScopedConnection connection;
    };

    void Update() override;

    std::map<Define::UIEvent, Signal<>> _signals;
    std::vector<Binding> _bindings;
    bool _pressed = false;
};

/// The base of a classic screen element: it is set up once, and finds its parts by the names of an enumeration.
class UI_Base : public Component {
public:
    /// True the first time only; a derived class sets itself up when it is.
    virtual bool Init() { return !std::exchange(_init, true); }

    /// Finds, for each member of the ORVANE_ENUM `Names`, the first node of that name in the order of the hierarchy,
    /// from this one down, or the first such node that has a `T`. Once a `T`.
    template <class T, class Names>
    void Bind() {
        std::vector<Handle<Node>>& parts = NewList(typeid(T));
        const auto fits = [](const Node& node) {
            if constexpr (std::is_same_v<T, Node>) {
                return true;
            } else {
                return node.TryGet<T>() != nullptr;
            }
        };
        for (int i = 0; !EnumName(static_cast<Names>(i)).empty(); ++i)
            parts.push_back(FindPart(EnumName(static_cast<Names>(i)), fits));
    }
    /// Null when no `T` has been bound, or this one was not found.
    template <class T, class Names>
    T* Get(Names name) const {
        Node* part = Part(typeid(T), static_cast<std::size_t>(name));
        if constexpr (std::is_same_v<T, Node>) {
            return part;
        } else {
            return part ? part->TryGet<T>() : nullptr;
        }
    }

    template <class Owner>
    static void BindEvent(Node& node, Owner* owner, void (Owner::*action)(),
                          Define::UIEvent event = Define::UIEvent::Click) {
        auto* handler = node.TryGet<UI_EventHandler>();
        (handler ? *handler : node.Add<UI_EventHandler>()).Bind(event, owner, action);
    }

protected:
    void OnCreate() override { Init(); }

private:
    std::vector<Handle<Node>>& NewList(std::type_index type);
    Node* FindPart(std::string_view name, bool (*fits)(const Node&)) const;
    Node* Part(std::type_index type, std::size_t index) const;

    std::map<std::type_index, std::vector<Handle<Node>>> _objects;
    bool _init = false;
};

}  // namespace Orvane
