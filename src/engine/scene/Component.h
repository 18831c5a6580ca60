#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace Orvane {

class Fields;
class Node;

/// A piece of behaviour or looks on a Node. The engine calls it at these moments:
///
/// - OnCreate: inside its instantiation, active or not, with its fields set and its node's children created.
/// - OnEnable and OnDisable: at once, whenever it comes into or goes out of play; also on destruction.
/// - OnStart: once, before the first frame in which it is in play.
/// - FixedUpdate, Update, LateUpdate: every physics step or frame while it is in play.
/// - OnDestroy: at the end of the frame in which it was destroyed.
///
/// An error in any of them is logged and the game goes on.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Switches the whole node on or off.
    void SetNodeActive(bool active) const;

    /// Like RunTask, but the routine also ends when the node is switched off, and is dropped if it is off now.
    TaskId StartRoutine(Task<> routine);
    void StopRoutine(TaskId id) { _routines.Stop(id); }
    void StopAllRoutines() { _routines.StopAll(); }
    bool IsRoutineRunning(TaskId id) const { return _routines.IsRunning(id); }

    /// Removes this component and leaves its node; Node::Destroy removes both.
    void DestroyComponent();

    /// Names what a template can set and a clone copies. ORVANE_COMPONENT defines it; see Fields.h.
    virtual void Describe(Fields& fields);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class SceneTree;

    // Those that are not overridden take themselves off the frame loop at their first call.
    virtual void FixedUpdate() { _ticks &= ~FixedTick; }
    virtual void Update() { _ticks &= ~UpdateTick; }
    virtual void LateUpdate() { _ticks &= ~LateTick; }

    void Create();
    /// Calls OnEnable or OnDisable if the component has come into or gone out of play.
    void Synchronise();
    void End();

    static constexpr std::uint8_t FixedTick = 1, UpdateTick = 2, LateTick = 4;

    Node* _node = nullptr;
    TaskScope _routines;
    std::uint8_t _ticks = FixedTick | UpdateTick | LateTick;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _inPlay = false;
    bool _ticking = false;
};

}  // namespace Orvane
