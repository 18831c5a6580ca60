#include "lobby/settings/UILanguageChangePopup.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "services/localisation/LocalizationManager.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UILanguageChangeSlot, Component, btnClick, textLanguage, objSelected)
ORVANE_COMPONENT(UILanguageChangePopupView, PopupView, _srcLanguageTemplate, _transContent)

UILanguageChangeSlot& UILanguageChangePopupView::CreateLanguageSlot() {
    return _srcLanguageTemplate.Instantiate<UILanguageChangeSlot>(&*_transContent);
}

void UILanguageChangePopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    const LocalizationManager& manager = LocalizationManager::Instance();
    for (const std::string& code : manager.GetLanguageList()) {
        const SystemLanguage language = LocalizationManager::GetLanguageCode(code);
        UILanguageChangeSlot& slot = GetView<UILanguageChangePopupView>().CreateLanguageSlot();
        slot.textLanguage->SetText(manager.GetLocalizationData(language, "Language_Desc"));
        slot.btnClick->onClick.Connect(this, [language] { LocalizationManager::Instance().ChangeLanguage(language); });
        LocalizationManager::Subscribe(
            &slot, [&slot, language](SystemLanguage current) { slot.objSelected->SetActive(current == language); });
    }
}

}  // namespace Orvane::UI
