#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace Orvane {
class Button;
}

namespace Orvane::UI {

class UIScreenView;

/// The root of the lobby: its bars, the back key, and what happens on the first entry of a run of the application.
class UI_MainCanvas : public Component {
public:
    /// Raised after the return from a stage, once its rewards have been shown.
    Signal<> PopupAction;
    /// Raised when the ball list has closed.
    Signal<> RefreshAction;

    /// Shows or hides both bars.
    void SetTopDown(bool set);
    /// Turns to the page of the stages.
    void SetLevelTab();
    /// Turns to the endless page, from which the back key quits.
    void SetHomeTab();
    /// Sends a player who is still in the opening stages straight into a game, with `sceneState` as the shell's.
    void CheckTutorial(int sceneState);

    /// Raised by a BtnInfoLink.
    Signal<> InfoAction;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void FirstEntry();
    Task<> RestoreOldSave();
    Task<> OpenExitPopup();

    Handle<Node> _objTop, _objBottom;
    Handle<Button> _btnSettings;
    Handle<UIScreenView> _pager;
};

}  // namespace Orvane::UI
