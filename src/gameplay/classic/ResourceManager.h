#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Orvane::Classic {

/// Assets by path, for the classic screens. The engine reads each file once, so nothing more is cached here.
class ResourceManager {
public:
    /// These are empty when there is no such asset. A sprite's path ends in its name.
    static Template Load(std::string_view path) { return Template::Find(path); }
    static Sprite LoadImage(std::string_view path) { return Sprite::Find(path.substr(path.rfind('/') + 1)); }

    /// A copy of "Prefabs/<path>"; null, and a line in the log, when there is none.
    static Node* Instantiate(const std::string& path, Node* parent = nullptr);
    static Node& Instantiate(const Template& original, Node* parent = nullptr);
    /// Null is no error.
    static void Destroy(Node* node);
};

}  // namespace Orvane::Classic
