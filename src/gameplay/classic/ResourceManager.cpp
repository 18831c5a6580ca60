/*
 * Turns templates into nodes of the scene; the overload that takes a path loads the prefab and
 * leaves the copying to the other one.
 */
#include "gameplay/classic/ResourceManager.h"

#include "engine/core/Log.h"

namespace Orvane::Classic {

Node* ResourceManager::Instantiate(const std::string& path, Node* parent) {
    if (const Template original = Load("Prefabs/" + path)) return &Instantiate(original, parent);
    Log::Info("Failed to load prefab : " + path);
    return nullptr;
}

Node& ResourceManager::Instantiate(const Template& original, Node* parent) {
    Node& copy = original.Instantiate(parent);
    // Gives the copy exactly its template's name.
    copy.SetName(original.Name());
    return copy;
}

void ResourceManager::Destroy(Node* node) {
    if (node) node->Destroy();
}

}  // namespace Orvane::Classic
