/*
 * Keeps a scope's running coroutines in a linked ring that starts and ends at the scope's own
 * link, and finds them by number.
 */
#include "engine/core/Task.h"

#include "engine/core/Global.h"

namespace Orvane {

void TaskScope::Stop(TaskId id) {
    if (Detail::Coroutine* coroutine = Find(id)) coroutine->Release();
}

void TaskScope::StopAll() {
    while (!IsEmpty()) static_cast<Detail::Coroutine*>(_tasks.Next())->Release();
}

TaskScope& TaskScope::Detached() {
    return Global<TaskScope>();
}

TaskId TaskScope::Adopt(Detail::Coroutine* coroutine) {
    if (!coroutine) return {};
    // A task may have finished before it is added, which leaves nothing to track.
    if (coroutine->IsFinished()) {
        coroutine->Release();
        return {};
    }
    // Counting starts at 1, so 0 stays free to name no task.
    coroutine->id = ++_lastId;
    _tasks.Append(*coroutine);
    return TaskId{coroutine->id};
}

Detail::Coroutine* TaskScope::Find(TaskId id) const {
    for (Detail::Link* link = _tasks.Next(); link != &_tasks; link = link->Next())
        if (auto* coroutine = static_cast<Detail::Coroutine*>(link); TaskId{coroutine->id} == id) return coroutine;
    return nullptr;
}

}  // namespace Orvane
