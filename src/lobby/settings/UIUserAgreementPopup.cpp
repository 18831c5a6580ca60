/*
 * Wires the consent popup: a click on a link in the description opens the matching document and
 * leaves the popup up, while OK records the agreement and completes the popup's result.
 */
#include "lobby/settings/UIUserAgreementPopup.h"

#include "analytics/consent/UserAgreementServiceCustomManager.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Text.h"
#include "engine/ui/TextLinks.h"
#include "lobby/settings/ExternalLinks.h"

namespace Orvane::UI {

void UIUserAgreementPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    BackButtonStatus = AndroidBackButtonStatus::BlockBackButton;
    view.textDesc->GetNode().Get<TextLinks>().onLinkClicked.Connect(this, [](const std::string& link) {
        if (link == "terms") ExternalLinks::OpenTermsOfService();
        if (link == "privacy") ExternalLinks::OpenPrivacyPolicy();
    });
}

void UIUserAgreementPopupController::OnClickOkay() {
    // A failure must not shut the player in.
    const ScopeExit close([this] { SetTaskResult(true); });
    Brel::UserAgreementService* service = UserAgreementServiceCustomManager::Instance().Service();
    // The throw unwinds through the guard above, so the result is still set to true. A caller
    // can't take that result as proof that the agreement was recorded.
    if (!service) throw std::logic_error("The consent service has not been created");
    service->SetPrivacyPolicyCollectionAgreement(true);
}

}  // namespace Orvane::UI
