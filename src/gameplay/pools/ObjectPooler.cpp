/*
 * Hands out scene objects by tag and reuses them. A spawn goes through the pooler created last to
 * the pool of that tag, which gives the copy at the head of its queue; disabling the object puts
 * it back at the tail. A pooler must have been created before the first spawn.
 */
#include "gameplay/pools/ObjectPooler.h"

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace Orvane {
namespace {

struct CurrentPooler {
    Handle<ObjectPooler> inst;
};

}  // namespace

ORVANE_REGISTER(Pooled)
ORVANE_COMPONENT(Pool, Component, _source, _count)
ORVANE_REGISTER(ObjectPooler)

void Pooled::OnDisable() {
    // A pool that is out of play is ending with its scene.
    if (_pool && _pool->IsActiveAndEnabled()) _pool->Return(*this);
}

void Pool::OnCreate() {
    GetNode().SetName(Tag() + "Pool");
    for (int i = 0; i < _count; ++i) Grow();
}

void Pool::Grow() {
    Node& copy = _source.Instantiate(&GetNode());
    copy.SetName(Tag());
    // An object that does not look after its own return is given the means.
    Pooled* pooled = copy.TryGet<Pooled>();
    if (!pooled) pooled = &copy.Add<Pooled>();
    pooled->_pool = this;
    _objects.push_back(&copy);
    Return(*pooled);
}

Node& Pool::Take(Vec2 position, float rotation) {
    if (!_first) Grow();
    // Taking the final copy leaves `_last` pointing at it. That does no harm, because Return looks
    // at `_first` before it follows `_last`.
    Pooled& taken = *std::exchange(_first, _first->_nextWaiting);
    taken._waiting = false;
    Node& object = taken.GetNode();
    object.SetWorldPosition(position);
    object.SetRotation(rotation);
    object.SetActive(true);
    return object;
}

void Pool::Return(Pooled& object) {
    // The flag is set before the node is switched off, because switching off can lead through
    // OnDisable back to here. The nested call then ends at this line.
    if (std::exchange(object._waiting, true)) return;
    Node& node = object.GetNode();
    node.SetActive(false);
    node.SetParent(&GetNode());
    object._nextWaiting = nullptr;
    (_first ? _last->_nextWaiting : _first) = &object;
    _last = &object;
}

void ObjectPooler::OnCreate() {
    Global<CurrentPooler>().inst = this;
    for (const Node* child : GetNode().Children()) {
        Pool& pool = child->Get<Pool>();
        // On a duplicate tag the map keeps the pool it met first.
        if (!_pools.emplace(pool.Tag(), &pool).second) Log::Fault("Two pools have the tag " + pool.Tag());
    }
}

Pool& ObjectPooler::PoolOf(std::string_view tag) {
    const auto& pools = Global<CurrentPooler>().inst->_pools;
    const auto pool = pools.find(tag);
    if (pool == pools.end()) throw std::runtime_error(fmt::format("Pool with tag {} doesn't exist.", tag));
    return *pool->second;
}

Node& ObjectPooler::SpawnFromPool(std::string_view tag, Vec2 position, float rotation) {
    return PoolOf(tag).Take(position, rotation);
}

}  // namespace Orvane
