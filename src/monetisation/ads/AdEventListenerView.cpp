/*
 * Passes the frame loop's pause signal on as onPauseEvent from the component's creation onwards.
 */
#include "monetisation/ads/AdEventListenerView.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Fields.h"

namespace Orvane {

void AdEventListenerView::OnCreate() {
    FrameLoop::OnPause().Connect(this, [this](bool paused) { onPauseEvent.RaiseGuarded(paused); });
}

ORVANE_REGISTER(AdEventListenerView)

}  // namespace Orvane
