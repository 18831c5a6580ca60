#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace Orvane {

/// Decides when the player sees an interstitial or an app-open advertisement: not in the first stages, and after them
/// only at every so many opportunities. Reached as `Managers::Ad()`.
class AdvertisementManager : public Object {
public:
    /// From now on, each return to the foreground is an opportunity for an app-open advertisement: the node
    /// "@AdPauseEventListener", kept across scenes, tells of it. Once made, it is made no more.
    void Init();

    /// True when one was shown and closed, or when the player is free of advertisements.
    Task<bool> ShowInterstitial(std::string placement);
    /// With `ignoreCount`, whatever the cadence says.
    void ShowAppOpen(bool ignoreCount);

private:
    Task<bool> AwaitInterstitial(std::string placement);
    void OnPauseEvent(bool isPause);

    Handle<Node> _objEventListener;
    /// An interstitial pauses and resumes the application itself.
    bool _isAppOpenDisable = false;
};

}  // namespace Orvane
