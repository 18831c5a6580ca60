/*
 * Fills the popup with one slot for each offered language, a few in each frame. A tap changes the
 * language in the manager; the slots subscribe to that change and compare it with their own
 * language, so the mark moves without the popup keeping a selection.
 */
#include "lobby/settings/UILanguageChangePopup.h"

#include "engine/core/Wait.h"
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
    view.StartRoutine(AddSlots(LocalizationManager::Instance().GetLanguageList()));
}

Task<> UILanguageChangePopupController::AddSlots(std::vector<std::string> codes) {
    // Rounded up, so that the slots fit into SlotFrames: 30 languages give 41 / 12 = 3 a frame,
    // over 10 frames. An empty list gives 0, but then the loop with its remainder does not run.
    const std::size_t slotsAFrame = (codes.size() + SlotFrames - 1) / SlotFrames;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        if (index > 0 && index % slotsAFrame == 0) co_await NextFrame();
        AddSlot(LocalizationManager::GetLanguageCode(codes[index]));
    }
}

void UILanguageChangePopupController::AddSlot(SystemLanguage language) {
    UILanguageChangeSlot& slot = GetView<UILanguageChangePopupView>().CreateLanguageSlot();
    slot.textLanguage->SetText(LocalizationManager::Instance().GetLocalizationData(language, "Language_Desc"));
    slot.btnClick->onClick.Connect(this, [language] { LocalizationManager::Instance().ChangeLanguage(language); });
    LocalizationManager::Subscribe(
        &slot, [&slot, language](SystemLanguage current) { slot.objSelected->SetActive(current == language); });
}

}  // namespace Orvane::UI
