#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace Orvane {

/// Owns the root nodes and gives components their turns. The engine's own; game code uses Scenes.
class SceneTree : public Object {
public:
    SceneTree();
    ~SceneTree() override;
    static SceneTree& Get();

    std::vector<std::unique_ptr<Node>>& Roots() { return _roots; }
    /// Destroys and frees the roots: all of them, or those that are not kept across scenes.
    void Clear(bool keptToo);

    /// Puts a component that has come into play on the frame loop.
    void Schedule(Component& component);
    /// Keeps what has been destroyed until the end of the frame.
    void Bury(std::unique_ptr<Node> node) { _buriedNodes.push_back(std::move(node)); }
    void Bury(std::unique_ptr<Component> component) { _buriedComponents.push_back(std::move(component)); }

private:
    void StartComponents();
    void Tick(std::uint8_t tick, void (Component::*call)());
    void FreeDestroyed();
    static void NotifyDestroyed(Component& component);

    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Handle<Component>> _starting;
    std::vector<Component*> _ticking;
    std::vector<std::unique_ptr<Node>> _buriedNodes;
    std::vector<std::unique_ptr<Component>> _buriedComponents;
};

}  // namespace Orvane
