#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Template.h"
#include "foundation/config/ZombieAsset.h"

namespace Orvane::Brel {

/// The base of a settings asset that is a component, on the root of the template at its resources path. A load makes a
/// switched-off copy that survives scene loads. ZombieAsset has the loading operations.
template <class Interface, class Implementation = Interface>
class ZombieBehaviour : public Component, public ZombieAsset<Interface, Implementation, Handle> {
public:
    std::string Name() const override { return GetNode().Name(); }
    /// Component and IZombieAsset each have one; here they are the same, called when the copy is made.
    void OnCreate() override {}

private:
    friend ZombieAsset<Interface, Implementation, Handle>;

    static Handle<Interface> FindStored(const std::string& path) {
        const Template stored = Template::Find(path);
        if (!stored) return nullptr;
        Node& root = stored.Instantiate();
        root.SetActive(false);
        root.KeepAcrossScenes();
        Implementation* asset = root.TryGet<Implementation>();
        if (!asset) root.Destroy();
        return asset;
    }
};

}  // namespace Orvane::Brel
