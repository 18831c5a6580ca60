/*
 * Carries a component through its life: creation runs OnCreate at most once, and Synchronise
 * compares whether it is in play now with the state last recorded, calling a hook only on a
 * change.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

namespace Orvane {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Synchronise();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && IsAlive() && _node->IsActiveInHierarchy();
}

void Component::SetNodeActive(bool active) const {
    _node->SetActive(active);
}

TaskId Component::StartRoutine(Task<> routine) {
    return IsAlive() && _node->IsActiveInHierarchy() ? _routines.Add(std::move(routine)) : TaskId{};
}

void Component::DestroyComponent() {
    if (IsAlive()) _node->Remove(*this);
}

void Component::Describe(Fields& fields) {
    fields.Add("enabled", _enabled);
}

void Component::Create() {
    if (IsAlive() && !std::exchange(_created, true)) Guarded([this] { OnCreate(); });
}

// Until Create has run, SetEnabled only stores the flag. The new state is recorded before the hook
// runs, so a hook that calls SetEnabled comes back in here against current state.
void Component::Synchronise() {
    const bool inPlay = _created && IsActiveAndEnabled();
    if (std::exchange(_inPlay, inPlay) == inPlay) return;
    if (inPlay) SceneTree::Get().Schedule(*this);
    Guarded([&] { inPlay ? OnEnable() : OnDisable(); });
}

void Component::End() {
    _routines.StopAll();
    EndLife();
}

}  // namespace Orvane
