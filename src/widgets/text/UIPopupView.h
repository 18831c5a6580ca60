#pragma once

#include "services/screens/PopupView.h"

namespace Orvane::UI {

/// The view of popups that are mostly words: a description, up to three captioned buttons and one extra part.
class UIPopupView : public PopupView {
public:
    /// What it is depends on the popup: a second description, a new-best mark.
    OptionalHandle<Node> obj;
    OptionalHandle<Node> rtPanel;
    /// Raised every frame.
    Signal<> updateAction;

    void SetDescription(std::string_view text) { SetDesc(text); }
    void SetOkaytext(std::string_view text) { SetLabel(btnOkay, text); }
    void SetOkay2text(std::string_view text) { SetLabel(btnOkay2, text); }
    void SetCancelText(std::string_view text) { SetLabel(btnCancel, text); }
    /// Writes the text that `obj` carries.
    void SetSubDescription(std::string_view text);
    void SetObject(bool active);
    /// From now on the OK button cancels and the cancel button confirms.
    void SwapBtn();
    /// Makes `rtPanel` as high as the description needs.
    void SetPanel();

    void Describe(Fields& fields) override;

private:
    void Update() override { updateAction.Raise(); }

    /// The panel's height beyond its description.
    float _panelPadding = 500;
};

}  // namespace Orvane::UI
