/*
 * Finds what a moving shape meets in two stages: Near uses a Box2D tree of bounding boxes to
 * gather candidates, and FirstSolid sweeps against their exact outlines. Both rely on the shape
 * and proxy that Add stores in each collider, so an obstacle that has moved is met at its old
 * place until Refresh runs.
 */
#include "engine/physics/CollisionTree.h"

#include <algorithm>

#include <box2d/b2_dynamic_tree.h>

#include "engine/physics/Collider.h"

namespace Orvane {
namespace {

// Grows the box only on the sides the move heads for, so that it covers the whole path: from 0 to
// 1 on x, a move of -3 gives -3 to 1.
b2AABB Bounds(const Shape& shape, Vec2 move = {}) {
    const Vec2 min = shape.Min(), max = shape.Max();
    return {{min.x + std::min(move.x, 0.f), min.y + std::min(move.y, 0.f)},
            {max.x + std::max(move.x, 0.f), max.y + std::max(move.y, 0.f)}};
}

}  // namespace

CollisionTree::CollisionTree() : _tree(std::make_unique<b2DynamicTree>()) {}
CollisionTree::~CollisionTree() = default;

void CollisionTree::Add(Collider& obstacle) {
    obstacle._shape = obstacle.WorldShape();
    obstacle._proxy = _tree->CreateProxy(Bounds(obstacle._shape), &obstacle);
    _obstacles.push_back(&obstacle);
    // Gives _near room for every obstacle, so that a query need not allocate.
    _near.reserve(_obstacles.capacity());
}

void CollisionTree::Remove(Collider& obstacle) {
    // PhysicsWorld calls this for each collider that leaves, including parts of bodies and ones
    // not yet admitted, which have no proxy.
    if (obstacle._proxy == Collider::NoProxy) return;
    _tree->DestroyProxy(std::exchange(obstacle._proxy, Collider::NoProxy));
    std::erase(_obstacles, &obstacle);
}

void CollisionTree::Refresh() {
    for (Collider* obstacle : _obstacles) {
        obstacle->_shape = obstacle->WorldShape();
        _tree->MoveProxy(obstacle->_proxy, Bounds(obstacle->_shape), {0, 0});
    }
}

std::span<Collider* const> CollisionTree::Near(const Shape& shape, Vec2 move, LayerMask mask) {
    struct Collector {
        CollisionTree& owner;
        LayerMask mask;

        // Returning true lets the query go on to the next proxy; false would end it.
        bool QueryCallback(int proxy) {
            auto* obstacle = static_cast<Collider*>(owner._tree->GetUserData(proxy));
            if (mask.Has(obstacle->layer)) owner._near.push_back(obstacle);
            return true;
        }
    } collector{*this, mask};

    _near.clear();
    // The tree keeps its boxes with a margin, so obstacles that the path misses can be listed too.
    _tree->Query(&collector, Bounds(shape, move));
    return _near;
}

std::optional<CollisionTree::Hit> CollisionTree::FirstSolid(std::span<Collider* const> obstacles, const Shape& shape,
                                                            Vec2 direction, float distance) {
    // A block may appear on top of a ball. Between flush neighbours there is no side to push it out of, so it passes
    // through blocks until its centre is in the open. Walls always hold.
    const bool buried = std::ranges::any_of(obstacles, [&](const Collider* obstacle) {
        return obstacle->layer == Layer::Block && !obstacle->isTrigger && obstacle->_shape.Contains(shape.Centre());
    });

    std::optional<Hit> first;
    for (Collider* obstacle : obstacles) {
        if (obstacle->isTrigger || (buried && obstacle->layer == Layer::Block)) continue;
        const auto impact = shape.Sweep(direction, distance, obstacle->_shape);
        if (!impact) continue;
        // The older obstacle wins a tie, whatever order the tree gives them in.
        if (first && impact->distance == distance && obstacle->_serial > first->obstacle->_serial) continue;
        first = Hit{obstacle, *impact};
        // From here on `distance` is that of the hit in hand, which the tie test above compares
        // with. If serial 7 is hit at 3 and serial 4 then also at 3, serial 4 replaces it.
        distance = impact->distance;
    }
    return first;
}

}  // namespace Orvane
