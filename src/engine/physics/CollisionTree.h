#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Layer.h"
#include "engine/physics/Shape.h"

class b2DynamicTree;

namespace Orvane {

class Collider;

/// The obstacles, sorted by place so that a sweep looks only at those near its path.
class CollisionTree {
public:
    struct Hit {
        Collider* obstacle = nullptr;
        Impact impact;
    };

    CollisionTree();
    ~CollisionTree();

    void Add(Collider& obstacle);
    void Remove(Collider& obstacle);
    /// Catches up with the obstacles' nodes.
    void Refresh();

    /// The obstacles that `shape` may touch on its way by `move`. Valid until the next call.
    std::span<Collider* const> Near(const Shape& shape, Vec2 move, LayerMask mask);
    /// The first solid one of `obstacles` in the way of `shape`.
    static std::optional<Hit> FirstSolid(std::span<Collider* const> obstacles, const Shape& shape, Vec2 direction,
                                         float distance);

private:
    std::unique_ptr<b2DynamicTree> _tree;
    std::vector<Collider*> _obstacles, _near;
};

}  // namespace Orvane
