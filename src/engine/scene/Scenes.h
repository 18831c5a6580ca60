#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"

/// The current scene, and moves to another. A scene is the template "Scenes/<name>".
namespace Orvane::Scenes {

/// The scenes of the application; a scene's index is its place in this list.
void SetList(std::vector<std::string> names);

/// At the start of the next frame, destroys every root that is not kept across scenes and instantiates the scene.
/// Of several requests in one frame the last wins.
void Load(int index);
void Load(std::string name);
/// Ends once the scene has been instantiated. Whoever awaits it must outlive the old scene.
Task<> LoadAsync(int index);
Task<> LoadAsync(std::string name);

/// -1 before the first scene, or in one that is not on the list.
int ActiveIndex();
const std::string& ActiveName();
/// Raised when a new scene's components have been created and enabled, before they start.
Signal<>& OnLoaded();

std::span<const std::unique_ptr<Node>> Roots();
/// A node of that name anywhere, active or not.
Node* Find(std::string_view name);

/// The first `T` anywhere, active or not.
template <class T>
T* FindComponent() {
    for (const auto& root : Roots())
        if (T* found = root->FindInChildren<T>()) return found;
    return nullptr;
}

}  // namespace Orvane::Scenes
