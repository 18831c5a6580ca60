/*
 * Moves an object's shared life record on to destroyed and freed, and words the error for a
 * missing object.
 */
#include "engine/core/Object.h"

#include "engine/core/Handle.h"

namespace Orvane {

Detail::Life Detail::Life::Begin() {
    Life life;
    life._state = new State;
    return life;
}

Object::~Object() {
    _life.SetStage(Detail::Life::Stage::Freed);
}

void Object::EndLife() {
    // The stage comes first, so that RunTask refuses new work while the tasks are being stopped.
    _life.SetStage(Detail::Life::Stage::Destroyed);
    _tasks.StopAll();
}

void Detail::ThrowMissingObject(bool wasSet, std::string_view context) {
    // The context is a function's signature, which ends in "[T = Type]".
    const auto start = context.rfind("= ") + 2;
    // "[T = Node]" gives "Node": the last 1 drops the bracket.
    const std::string type(context.substr(start, context.size() - start - 1));
    throw MissingObjectError(wasSet ? "The " + type + " has been destroyed" : "No " + type + " was set");
}

}  // namespace Orvane
