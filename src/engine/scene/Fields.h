#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/FieldValues.h"
#include "engine/scene/Node.h"

// A component names its fields once; templates set them and clones copy them. See docs/engine/templates.md.
//
//     class PauseView : public PopupView {                  // PauseView.h
//     public:
//         void Describe(Fields& fields) override;
//         Handle<Button> btnHome;                           // the node named "btnHome"
//         OptionalHandle<Text> textHint;                    // may be left out
//     private:
//         float _delay = 0.5f;                              // the attribute "delay"
//     };
//
//     ORVANE_COMPONENT(PauseView, PopupView, btnHome, textHint, _delay)     // PauseView.cpp

namespace Orvane {

/// What each object of a cloned subtree was copied to.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// One member of a component, with its type erased.
struct Field {
    enum class Kind { Value, Reference, OptionalReference, ReferenceList };

    std::string_view name;
    void* address;
    Kind kind;
    /// For a value: reads it from a text.
    void (*parse)(void* field, std::string_view text);
    /// For a reference: points it at `node`, or at its component; false when it has none that fits.
    bool (*bind)(void* field, Node& node);
    void (*copy)(void* to, const void* from, const CloneMap& copies);
};

namespace Detail {

template <class T>
T* ObjectOn(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
        return &node;
    } else {
        return node.TryGet<T>();
    }
}

template <class T>
T* CopyOf(const Handle<T>& handle, const CloneMap& copies) {
    const auto copy = copies.find(handle.Get());
    return copy == copies.end() ? handle.Get() : static_cast<T*>(copy->second);
}

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory);

/// A base class that cannot be made is not registered.
template <class T>
bool RegisterComponent(std::string_view name) {
    if constexpr (std::is_default_constructible_v<T>) {
        return RegisterComponent(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
    return false;
}

}  // namespace Detail

/// The list that a component's Describe fills.
class Fields {
public:
    template <class T>
    void Add(std::string_view name, T& value) {
        _list.push_back(
            {name, &value, Field::Kind::Value,
             [](void* field, std::string_view text) { ParseField(text, *static_cast<T*>(field)); }, nullptr,
             [](void* to, const void* from, const CloneMap&) { *static_cast<T*>(to) = *static_cast<const T*>(from); }});
    }
    template <class T>
    void Add(std::string_view name, Handle<T>& handle) {
        AddReference(name, handle, Field::Kind::Reference);
    }
    template <class T>
    void Add(std::string_view name, OptionalHandle<T>& handle) {
        AddReference<T>(name, handle, Field::Kind::OptionalReference);
    }
    template <class T>
    void Add(std::string_view name, std::vector<Handle<T>>& handles) {
        using List = std::vector<Handle<T>>;
        _list.push_back({name, &handles, Field::Kind::ReferenceList, nullptr,
                         [](void* field, Node& node) {
                             return !!static_cast<List*>(field)->emplace_back(Detail::ObjectOn<T>(node));
                         },
                         [](void* to, const void* from, const CloneMap& copies) {
                             for (const Handle<T>& handle : *static_cast<const List*>(from))
                                 static_cast<List*>(to)->emplace_back(Detail::CopyOf(handle, copies));
                         }});
    }

    const std::vector<Field>& List() const { return _list; }

    /// A member's name without its leading underscore.
    static constexpr std::string_view NameOf(std::string_view member) { return member.substr(member[0] == '_'); }

private:
    template <class T>
    void AddReference(std::string_view name, Handle<T>& handle, Field::Kind kind) {
        _list.push_back(
            {name, &handle, kind, nullptr,
             [](void* field, Node& node) { return !!(*static_cast<Handle<T>*>(field) = Detail::ObjectOn<T>(node)); },
             [](void* to, const void* from, const CloneMap& copies) {
                 *static_cast<Handle<T>*>(to) = Detail::CopyOf(*static_cast<const Handle<T>*>(from), copies);
             }});
    }

    std::vector<Field> _list;
};

}  // namespace Orvane

/// In the component's source file and namespace: lets templates use a component that adds no fields to its base.
#define ORVANE_REGISTER(Type) \
    [[maybe_unused]] static const bool registered##Type = ::Orvane::Detail::RegisterComponent<Type>(#Type);

/// The same for a component with fields; defines its Describe.
#define ORVANE_COMPONENT(Type, Base, ...)           \
    void Type::Describe(::Orvane::Fields& fields) { \
        Base::Describe(fields);                     \
        ORVANE_FOR_EACH(ORVANE_FIELD, __VA_ARGS__)  \
    }                                               \
    ORVANE_REGISTER(Type)

#define ORVANE_FIELD(member) fields.Add(::Orvane::Fields::NameOf(#member), this->member);
