#pragma once

#include <algorithm>

#include "engine/core/Global.h"
#include "monetisation/ads/ActionManager.h"

namespace Orvane::Brel {

/// An event that is delivered on a later frame, through the ActionManager, to the handlers it had when it was raised.
template <class... Arguments>
class AdEvent {
public:
    using Handler = std::function<void(Arguments...)>;

    /// A subscriber has one handler; a second is ignored.
    void Subscribe(const void* subscriber, Handler handler) {
        if (std::ranges::find(_handlers, subscriber, &Entry::first) == _handlers.end())
            _handlers.emplace_back(subscriber, std::move(handler));
    }
    void Unsubscribe(const void* subscriber) {
        std::erase_if(_handlers, [subscriber](const Entry& entry) { return entry.first == subscriber; });
    }
    void Raise(Arguments... arguments) const {
        ActionManager::Instance().Enqueue([handlers = _handlers, arguments...] {
            for (const Entry& entry : handlers) entry.second(arguments...);
        });
    }

private:
    using Entry = std::pair<const void*, Handler>;

    std::vector<Entry> _handlers;
};

/// What advertisements report, by format. Each flag says whether the step succeeded.
struct AdCallbacks {
    struct FormatEvents {
        AdEvent<bool> OnLoadedEvent;
        AdEvent<> OnClickedEvent;
    };
    struct FullScreenEvents : FormatEvents {
        AdEvent<bool> OnDisplayedEvent;
        AdEvent<> OnDismissedEvent;
    };
    struct RewardVideoEvents : FullScreenEvents {
        AdEvent<> OnReceivedRewardEvent;
    };

    static AdCallbacks& Get() { return Global<AdCallbacks>(); }

    /// The two hooks run at once, round each full-screen advertisement.
    void SetViewLockEvents(Action lockEvent, Action unlockEvent) {
        _lock = std::move(lockEvent);
        _unlock = std::move(unlockEvent);
    }
    void OnLockView() const {
        if (_lock) _lock();
    }
    void OnUnlockView() const {
        if (_unlock) _unlock();
    }

    AdEvent<bool> OnInitializedEvent;
    FormatEvents Banner;
    FullScreenEvents Interstitial;
    RewardVideoEvents RewardVideo;

private:
    Action _lock;
    Action _unlock;
};

}  // namespace Orvane::Brel
