#pragma once

#include "gameplay/classic/UI_Base.h"

namespace Orvane {

class Button;
class Canvas;
class Text;

/// The base of a classic popup: it has a canvas of its own, and UIManager shows and hides it.
class UI_Popup : public UI_Base {
public:
    bool Init() override;
    void SetSortingOrder(int order);
    virtual void ClosePopupUI();

private:
    Handle<Canvas> _canvas;
};

/// The classic pause popup. The board's pause button opens its successor.
class PausePopup : public UI_Popup {
public:
    bool Init() override;
    /// Stops the game until the popup is left.
    void Setting();

    void Describe(Fields& fields) override;

private:
    void Close();
    void GoHome();

    Handle<Button> _bgBtn, _closeBtn, _homeBtn, _continueBtn;
    Handle<Text> _titleTxt, _homeTxt, _continueTxt, _settingText;
    Handle<Node> _musicOn, _musicOff, _effectsOn, _effectsOff;
};

}  // namespace Orvane
