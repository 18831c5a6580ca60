#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

namespace Orvane {

class Pool;

/// The component by which an object finds its way back: switching it off returns it to its pool.
class Pooled : public Component {
protected:
    void OnDisable() override;

private:
    friend class Pool;

    Handle<Pool> _pool;
    Pooled* _nextWaiting = nullptr;
    bool _waiting = false;
};

/// The ready copies of one template, whose name is the pool's tag: `<Pool source="Board/Effects/Rocket" count="2"/>`.
/// The copies are its children. It grows when it runs dry and never shrinks.
class Pool : public Component {
public:
    std::string Tag() const { return _source.Name(); }
    /// Every copy, taken or waiting, oldest first.
    const std::vector<Node*>& Objects() const { return _objects; }

    /// The copy that has waited longest, placed and switched on.
    Node& Take(Vec2 position, float rotation);
    /// Switches `object` off, fetches it back from wherever it was attached, and queues it once.
    void Return(Pooled& object);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Grow();

    Template _source;
    int _count = 0;
    std::vector<Node*> _objects;
    // The queue is linked through its members, so taking and returning allocate nothing.
    Pooled* _first = nullptr;
    Pooled* _last = nullptr;
};

/// Hands out the blocks, items and effects of the game scene from the pools below it. An unknown tag throws.
class ObjectPooler : public Component {
public:
    static Node& SpawnFromPool(std::string_view tag, Vec2 position, float rotation = 0);
    /// The object's `T`. One that has none goes back, and this throws.
    template <class T>
    static T& SpawnFromPool(std::string_view tag, Vec2 position, float rotation = 0) {
        Node& object = SpawnFromPool(tag, position, rotation);
        if (!object.TryGet<T>()) object.SetActive(false);
        return ComponentOf<T>(object);
    }

    /// Every object of the tag, taken or waiting.
    static const std::vector<Node*>& GetAllPools(std::string_view tag) { return PoolOf(tag).Objects(); }
    template <class T>
    static std::vector<T*> GetAllPools(std::string_view tag) {
        std::vector<T*> all;
        for (const Node* object : GetAllPools(tag)) all.push_back(&ComponentOf<T>(*object));
        return all;
    }

private:
    void OnCreate() override;

    static Pool& PoolOf(std::string_view tag);
    template <class T>
    static T& ComponentOf(const Node& object) {
        if (T* found = object.TryGet<T>()) return *found;
        throw std::runtime_error("Component not found");
    }

    std::map<std::string, Pool*, std::less<>> _pools;
};

}  // namespace Orvane
