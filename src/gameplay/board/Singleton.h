#pragma once

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Orvane {

/// A component that is reached from anywhere as `T::Inst()`. It is kept across scenes, and a second one destroys its
/// own node, unless `T` has an OnCreate of its own: then each scene brings its own instance.
template <class T>
class Singleton : public Component {
public:
    /// The instance: the known one, else the scene's, else a new one.
    static T& Inst() {
        Handle<T>& instance = Known();
        if (!instance) [[unlikely]] {
            const std::string type = TypeName(typeid(T));
            T* found = FindActive();
            instance = found ? found : &Node::Create(type.substr(type.rfind(':') + 1)).template Add<T>();
        }
        return *instance;
    }

protected:
    /// Runs after each scene load while the component is enabled.
    virtual void Initialize() {}

    void OnCreate() override {
        if (Known() && Known().Get() != this) return GetNode().Destroy();
        Known() = static_cast<T*>(this);
        Node* root = &GetNode();
        while (root->Parent()) root = root->Parent();
        root->KeepAcrossScenes();
    }
    void OnEnable() override {
        _sceneLoaded = Scenes::OnLoaded().Connect([this] { Initialize(); });
    }
    void OnDisable() override { _sceneLoaded.Disconnect(); }

private:
    /// One on a switched-off node is out of play, like a scene that is being left.
    static T* FindActive() {
        for (const auto& root : Scenes::Roots())
            for (T* each : root->template FindAllInChildren<T>())
                if (each->GetNode().IsActiveInHierarchy()) return each;
        return nullptr;
    }
    static Handle<T>& Known() {
        struct Slot {
            Handle<T> instance;
        };
        return Global<Slot>().instance;
    }

    ScopedConnection _sceneLoaded;
};

}  // namespace Orvane
