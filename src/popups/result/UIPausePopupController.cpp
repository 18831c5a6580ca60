/*
 * Connects the pause popup's buttons to cancelling, giving up and settings; a give-up answered
 * with false leaves the popup open.
 */
#include "popups/result/UIPausePopupController.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Service.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "popups/ISettingsScreen.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIPausePopupView, PopupView, btnContinue, btnBack, btnSetting)

void UIPausePopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    const auto& pause = GetView<UIPausePopupView>();
    pause.btnContinue->onClick.Connect(this, [this] { OnClickCancel(); });
    pause.btnBack->onClick.Connect(this, [this] { return Outlasting(Leave()); });
    pause.btnSetting->onClick.Connect(this, [] { return Service<ISettingsScreen>::Get().ShowSettings(); });
    pause.btnSetting->SetNodeActive(Service<ISettingsScreen>::Find() != nullptr);
}

Task<> UIPausePopupController::Leave() {
    // The exchange tests and sets the flag in one step, so a second tap while the answer is
    // pending returns at once.
    if (!OnClickGameGiveUpEvent || std::exchange(_isLeaving, true)) co_return;
    // Clears the flag on every way out, an exception included, so that leaving can be tried again
    // after a refusal.
    const ScopeExit done([this] { _isLeaving = false; });
    if (co_await OnClickGameGiveUpEvent()) SetTaskResult(true);
}

}  // namespace Orvane::UI
