/*
 * Wires a popup template's buttons to the handlers that raise the view's signals, and fills in its
 * texts. Clicks leave through the signals, so the view decides nothing about the outcome itself.
 * The setters work the other way, from the controller to the parts, and each checks its part first
 * because a template may lack it.
 */
#include "services/screens/PopupView.h"

#include "engine/render/Canvas.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "services/sound/SoundPlayer.h"

namespace Orvane {

ORVANE_COMPONENT(PopupView, Component, textTitle, textDesc, btnOkay, btnOkay2, btnCancel, btnBackground,
                 canvasGroupBackground)

void PopupView::OnCreate() {
    if (btnOkay) btnOkay->onClick.Connect(this, &PopupView::OnClickOk);
    if (btnOkay2) btnOkay2->onClick.Connect(this, &PopupView::OnClickOk2);
    if (btnCancel) btnCancel->onClick.Connect(this, &PopupView::OnClickCancel);
    // The background shares the cancel handler, so a listener of `onClickCancel` cannot tell the
    // two apart.
    if (btnBackground) btnBackground->onClick.Connect(this, &PopupView::OnClickCancel);
}

void PopupView::OnDestroy() {
    OnDestroyEvent.Raise();
}

void PopupView::SetTitle(std::string_view title) {
    if (textTitle) textTitle->SetText(title);
}

void PopupView::SetDesc(std::string_view description) {
    if (!textDesc) return;
    textDesc->SetText(description);
    // Comes after the new text, which the layout has to fit.
    Layout::Rebuild(GetNode());
}

void PopupView::SetOkButtonText(std::string_view text) {
    SetLabel(btnOkay, text);
}

void PopupView::SetActiveBackGroundAlpha(bool visible) {
    // Only the alpha changes; the node stays active and the button's connection is untouched.
    if (canvasGroupBackground) canvasGroupBackground->alpha = visible ? 1 : 0;
}

void PopupView::SetActiveOkayButton(bool active) {
    if (btnOkay) btnOkay->SetNodeActive(active);
}

void PopupView::RemoveSound() {
    for (SoundPlayer* player : GetNode().FindAllInChildren<SoundPlayer>()) player->DestroyComponent();
}

void PopupView::SetLabel(const Handle<Button>& button, std::string_view text) {
    if (Text* label = button ? button->GetNode().FindInChildren<Text>() : nullptr) label->SetText(text);
}

}  // namespace Orvane
