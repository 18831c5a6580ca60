/*
 * Lays a clone of a given node over the popup's container and types a message beside it. A touch
 * shield set in the view is lifted by a timer that starts with the popup, independently of
 * CopyObject and StartMessage.
 */
#include "popups/play/UITutorialBoostItemPopupController.h"

#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "services/localisation/LocalizationManager.h"
#include "widgets/text/MessageBox.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UITutorialBoostItemPopupView, PopupView, messageBox, transContent, objFinger, objTouchShield)

void UITutorialBoostItemPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    RunTask(WaitASecRaycast());
}

Task<> UITutorialBoostItemPopupController::WaitASecRaycast() {
    // Waits in unscaled time, so a game whose time scale is zero still gets its shield lifted.
    co_await DelayUnscaled(1);
    GetView<UITutorialBoostItemPopupView>().objTouchShield->SetActive(false);
}

void UITutorialBoostItemPopupController::CopyObject(const Node& originObject, bool createFinger) {
    const auto& view = GetView<UITutorialBoostItemPopupView>();
    view.transContent->SetWorldPosition(originObject.WorldPosition());
    view.transContent->SetSize(originObject.Size());
    Node& copy = originObject.Clone(&*view.transContent);
    // A picture of the toggle: none of its effects play on the copy.
    for (Animator* effect : copy.FindAllInChildren<Animator>()) effect->DestroyComponent();
    // First among its siblings, the copy is drawn beneath the container's other children, so it
    // does not cover them.
    copy.SetSiblingIndex(0);
    // The clone has a new parent, so its place is set in world space to match the original.
    copy.SetWorldPosition(originObject.WorldPosition());
    view.objFinger->SetActive(createFinger);
}

void UITutorialBoostItemPopupController::StartMessage(std::string_view localizationId) {
    MessageBox& box = *GetView<UITutorialBoostItemPopupView>().messageBox;
    box.SetNodeActive(true);
    box.SetMessage(Localize(localizationId));
}

void UITutorialBoostItemPopupController::OnClickCancel() {
    if (!GetView<UITutorialBoostItemPopupView>().messageBox->Skip()) SetTaskResult(false);
}

}  // namespace Orvane::UI
