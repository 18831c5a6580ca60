/*
 * Adds to the common popup an optional extra part, exchanged button roles and a panel that fits
 * its text.
 */
#include "widgets/text/UIPopupView.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIPopupView, PopupView, obj, rtPanel, _panelPadding)

void UIPopupView::SetSubDescription(std::string_view text) {
    if (Text* label = obj ? obj->TryGet<Text>() : nullptr) label->SetText(text);
}

void UIPopupView::SetObject(bool active) {
    if (obj) obj->SetActive(active);
}

void UIPopupView::SwapBtn() {
    // Each button would otherwise do both actions. This drops all other listeners too, and a
    // second call does not swap back.
    btnOkay->onClick.DisconnectAll();
    btnCancel->onClick.DisconnectAll();
    btnOkay->onClick.Connect(this, &PopupView::OnClickCancel);
    btnCancel->onClick.Connect(this, &PopupView::OnClickOk);
}

void UIPopupView::SetPanel() {
    // The width is kept; a description 300 high with a padding of 500 gives 800.
    if (rtPanel && textDesc) rtPanel->SetSize({rtPanel->Size().x, textDesc->PreferredHeight() + _panelPadding});
}

}  // namespace Orvane::UI
