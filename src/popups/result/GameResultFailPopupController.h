#pragma once

#include "popups/play/UIPlaySelectBoostPopupController.h"

namespace Orvane {
class Animator;
}

namespace Orvane::UI {

class GameResultFailPopupView : public UIPlaySelectBoostPopupView {
public:
    /// Has the states "Normal" and "Infinity".
    Handle<Animator> animHeart;
    Handle<Text> textBuffLeftTime;

    void Describe(Fields& fields) override;
};

/// The play-entry popup after a loss: true tries again, false leaves for the lobby.
class GameResultFailPopupController : public UIPlaySelectBoostPopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_GameResultFail";

private:
    void Initialize(PopupView& view) override;
    Task<> CountDownUnlimitedHearts();
};

}  // namespace Orvane::UI
