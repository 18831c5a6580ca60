/*
 * Builds the general message popup and hands back its answer as a task. `Alert` is `Dialog`
 * without a cancel text, so both take one path: create the popup, fill in its view, restrict the
 * ways to close it if asked, then wait for the result.
 */
#include "services/screens/SystemPopupController.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Orvane {

ORVANE_COMPONENT(SystemPopupView, PopupView, textMessage)

void SystemPopupView::SetMessage(std::string_view message) {
    textMessage->SetText(message);
}

void SystemPopupView::SetCancelButtonText(std::string_view text) {
    SetLabel(btnCancel, text);
    btnCancel->SetNodeActive(!text.empty());
}

Task<bool> SystemPopupController::Alert(std::string_view message, std::string_view title, std::string_view okText,
                                        bool allowCloseClickBackground) {
    // The empty cancel text hides the cancel button, which leaves OK alone.
    return Dialog(message, title, okText, {}, allowCloseClickBackground);
}

Task<bool> SystemPopupController::Dialog(std::string_view message, std::string_view title, std::string_view okText,
                                         std::string_view cancelText, bool allowCloseClickBackground) {
    const auto popup = CreatePopup<SystemPopupController>();
    auto& view = popup->GetView<SystemPopupView>();
    view.SetMessage(message);
    view.SetTitle(title);
    // Without a title the node around it goes too, so no empty frame remains.
    view.textTitle->GetNode().Parent()->SetActive(!title.empty());
    view.SetOkButtonText(okText);
    view.SetCancelButtonText(cancelText);
    if (!allowCloseClickBackground) {
        // Drops the connection to `OnClickCancel` that the view made in `OnCreate`. The cancel
        // button has its own connection and still answers.
        view.btnBackground->onClick.DisconnectAll();
        popup->BackButtonStatus = AndroidBackButtonStatus::BlockBackButton;
    }
    return popup->AwaitResult();
}

}  // namespace Orvane
