/*
 * Runs the opening action on each enable and lets one close call per enable through.
 */
#include "services/screens/PopupAction.h"

#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_REGISTER(PopupAction)

void PopupAction::OnEnable() {
    _isClose = false;
    RunTask(OnStartAction());
}

Task<> PopupAction::CallCloseAction() {
    // Set before the await, so a second call during the close action returns at once.
    if (std::exchange(_isClose, true)) co_return;
    co_await CloseAction();
    closeTask.TrySetResult();
}

}  // namespace Orvane
