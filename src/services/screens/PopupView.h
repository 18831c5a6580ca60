#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Orvane {

class Button;
class CanvasGroup;
class Controller;
class Text;

/// The base of every popup's view. It turns the standard buttons into signals for the controller. Each standard part
/// may be left out of a template, and its setter then does nothing.
class PopupView : public Component {
public:
    OptionalHandle<Text> textTitle;
    OptionalHandle<Text> textDesc;
    OptionalHandle<Button> btnOkay;
    OptionalHandle<Button> btnOkay2;
    OptionalHandle<Button> btnCancel;
    OptionalHandle<Button> btnBackground;
    OptionalHandle<CanvasGroup> canvasGroupBackground;

    Signal<> onClickOkay;
    Signal<> onClickOkay2;
    /// Raised by the cancel button and by the background.
    Signal<> onClickCancel;
    Signal<> OnDestroyEvent;

    void OnClickOk() { onClickOkay.Raise(); }
    void OnClickOk2() { onClickOkay2.Raise(); }
    void OnClickCancel() { onClickCancel.Raise(); }

    void SetTitle(std::string_view title);
    /// The box round the description follows at once.
    void SetDesc(std::string_view description);
    void SetOkButtonText(std::string_view text);
    void SetActiveBackGroundAlpha(bool visible);
    void SetActiveOkayButton(bool active);
    /// Removes the view's sound players, so that it opens in silence.
    void RemoveSound();

    void Describe(Fields& fields) override;

protected:
    /// A view that overrides these calls them too.
    void OnCreate() override;
    void OnDestroy() override;

    /// Sets the text inside a button that may be missing.
    static void SetLabel(const Handle<Button>& button, std::string_view text);

private:
    friend class PopupController;

    /// An open popup keeps its controller alive.
    std::shared_ptr<Controller> _controller;
};

}  // namespace Orvane
