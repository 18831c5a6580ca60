#pragma once

#include "services/screens/PopupController.h"

namespace Orvane::UI {

/// The terms, with links to both documents. OK, the only way out, records the agreement to the privacy policy.
class UIUserAgreementPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_TermPolicy";

    void OnClickOkay() override;

private:
    void Initialize(PopupView& view) override;
};

}  // namespace Orvane::UI
