#pragma once

#include <functional>

#include "services/screens/PopupController.h"

namespace Orvane::UI {

class UIPausePopupView : public PopupView {
public:
    Handle<Button> btnContinue, btnBack, btnSetting;

    void Describe(Fields& fields) override;
};

/// Resume, settings or leave. It answers true when the game has been given up.
class UIPausePopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Pause";

    /// What the leave button runs; it answers whether the game was indeed given up.
    std::function<Task<bool>()> OnClickGameGiveUpEvent;

private:
    void Initialize(PopupView& view) override;
    Task<> Leave();

    bool _isLeaving = false;
};

}  // namespace Orvane::UI
