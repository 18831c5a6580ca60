/*
 * Runs components through the phases of a frame and frees what was destroyed. Schedule enters a
 * component in the start list and the tick list; the Start phase empties the first, and the update
 * phases walk the second. Destroyed nodes and components stay buried, still in memory, until
 * FreeDestroyed has notified them, which is what keeps the raw pointers in the tick list usable
 * until then.
 */
#include "engine/scene/SceneTree.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace Orvane {

SceneTree::SceneTree() {
    FrameLoop::On(Phase::Start).Connect(this, &SceneTree::StartComponents);
    FrameLoop::On(Phase::FixedUpdate).Connect(this, [this] { Tick(Component::FixedTick, &Component::FixedUpdate); });
    FrameLoop::On(Phase::Update).Connect(this, [this] { Tick(Component::UpdateTick, &Component::Update); });
    FrameLoop::On(Phase::LateUpdate).Connect(this, [this] { Tick(Component::LateTick, &Component::LateUpdate); });
    FrameLoop::On(Phase::EndOfFrame).Connect(this, &SceneTree::FreeDestroyed);
    FrameLoop::On(Phase::Shutdown).Connect(this, [this] {
        // Repeated because an OnDestroy may create new roots while the old ones go.
        do Clear(true);
        while (!_roots.empty());
    });
}

SceneTree::~SceneTree() {
    Clear(true);
}

SceneTree& SceneTree::Get() {
    return Global<SceneTree>();
}

void SceneTree::Clear(bool keptToo) {
    // Gathered before the first Destroy, so that changes to `_roots` do not disturb the walk.
    std::vector<Node*> doomed;
    for (const auto& root : _roots)
        if (keptToo || !root->_kept) doomed.push_back(root.get());
    // The youngest go first: popups before the scene they were opened over.
    for (auto node = doomed.rbegin(); node != doomed.rend(); ++node) (*node)->Destroy();
    FreeDestroyed();
}

void SceneTree::Schedule(Component& component) {
    if (!component._started) _starting.emplace_back(component);
    // The flag prevents a second entry, which would tick the component twice a phase. It stays set
    // while the component is out of play, until FreeDestroyed drops the entry.
    if (component._ticks != 0 && !std::exchange(component._ticking, true)) _ticking.push_back(&component);
}

void SceneTree::StartComponents() {
    // Starting one may create more.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // The same component can be listed twice, so `_started` is set before the call. One that
        // is out of play is dropped unstarted; Schedule lists it again.
        if (component && component->_inPlay && !std::exchange(component->_started, true))
            Guarded([&] { component->OnStart(); });
    }
    _starting.clear();
}

void SceneTree::Tick(std::uint8_t tick, void (Component::*call)()) {
    // The count is fixed beforehand: components added during the walk wait for the next phase.
    // Indexing survives the list's growth. One that came into play after the Start phase is
    // skipped until it has started.
    for (std::size_t i = 0, count = _ticking.size(); i < count; ++i) {
        Component& component = *_ticking[i];
        if ((component._ticks & tick) && component._inPlay && component._started) Guarded([&] { (component.*call)(); });
    }
}

void SceneTree::FreeDestroyed() {
    // OnDestroy may destroy more. Nothing is freed until all have heard, so they can still reach each other.
    std::size_t nodesTold = 0;
    std::size_t componentsTold = 0;
    while (nodesTold < _buriedNodes.size() || componentsTold < _buriedComponents.size()) {
        if (componentsTold < _buriedComponents.size()) {
            NotifyDestroyed(*_buriedComponents[componentsTold++]);
        } else {
            for (Component* component : _buriedNodes[nodesTold++]->FindAllInChildren<Component>())
                NotifyDestroyed(*component);
        }
    }

    // Must happen before the burial lists are released, since `_ticking` holds plain pointers into
    // them. Clearing the flag lets Schedule add a component that comes back into play.
    std::erase_if(_ticking, [](Component* component) {
        component->_ticking = component->_inPlay && component->_ticks != 0 && component->IsAlive();
        return !component->_ticking;
    });
    // Moved out first, because a destructor may destroy other nodes.
    const auto nodes = std::exchange(_buriedNodes, {});
    const auto components = std::exchange(_buriedComponents, {});
}

void SceneTree::NotifyDestroyed(Component& component) {
    // A component that was never created has nothing to undo and hears nothing.
    if (component._created) Guarded([&] { component.OnDestroy(); });
}

}  // namespace Orvane
