/*
 * Keeps a signal's handlers in a shared list and calls them in order of adding. Disconnecting only
 * marks a slot; Prune erases it later, from Add or when the outermost raise ends.
 */
#include "engine/core/Signal.h"

#include <algorithm>

#include "engine/core/Completion.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"

namespace Orvane {

struct SignalBase::List {
    /// Drops ended handlers, unless a raise is walking the list.
    void Prune() {
        if (raises == 0) std::erase_if(slots, [](const auto& slot) { return !slot->IsConnected(); });
    }

    std::vector<std::shared_ptr<Detail::Slot>> slots;
    int raises = 0;
};

bool Connection::IsConnected() const {
    const auto slot = _slot.lock();
    return slot && slot->IsConnected();
}

void Connection::Disconnect() const {
    if (const auto slot = _slot.lock()) slot->removed = true;
}

bool SignalBase::HasHandlers() const {
    return _list && std::ranges::any_of(_list->slots, &Detail::Slot::IsConnected);
}

void SignalBase::Disconnect(const Object* owner) {
    if (!_list) return;
    for (const auto& slot : _list->slots) slot->removed |= slot->owner == owner->Life();
}

void SignalBase::DisconnectAll() {
    if (!_list) return;
    for (const auto& slot : _list->slots) slot->removed = true;
    _list.reset();
}

Connection SignalBase::Add(std::shared_ptr<Detail::Slot> slot, const Object* owner) {
    if (owner) {
        slot->owned = true;
        slot->owner = owner->Life();
        // EndSubscriptions moves the owner's epoch on, so a slot made at epoch 0 has ended once
        // the owner is at 1.
        slot->epoch = owner->Life().Epoch();
    }
    if (!_list) _list = std::make_shared<List>();
    // Pruning only when the vector is full keeps adding cheap: outside a raise, 4 slots of 4 with
    // 2 ended leave room without growing.
    if (_list->slots.size() == _list->slots.capacity()) _list->Prune();
    return Connection(_list->slots.emplace_back(std::move(slot)));
}

void SignalBase::Visit(bool guarded, void* context, void (*call)(void*, Detail::Slot&)) const {
    // A handler may destroy the signal itself.
    const std::shared_ptr<List> list = _list;
    ++list->raises;
    const ScopeExit end([&] {
        --list->raises;
        list->Prune();
    });

    // The count is fixed up front, so slots added by a handler wait; nothing is erased while
    // raises is above 0, so the indices hold.
    for (std::size_t i = 0, count = list->slots.size(); i < count; ++i) {
        Detail::Slot& slot = *list->slots[i];
        if (!slot.IsConnected()) continue;
        if (guarded) {
            Guarded([&] { call(context, slot); });
        } else {
            call(context, slot);
        }
    }
}

Task<> NextRaise(Signal<>& signal) {
    const Completion<> raised;
    // As a local, the connection ends with the coroutine, raised or not.
    const ScopedConnection connection = signal.Connect([raised] { raised.TrySetResult(); });
    co_await raised.Wait();
}

}  // namespace Orvane
