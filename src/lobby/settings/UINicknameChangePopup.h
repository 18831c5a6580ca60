#pragma once

#include "services/screens/PopupController.h"

namespace Orvane {
class InputField;
}

namespace Orvane::UI {

class UINicknameChangePopupView : public PopupView {
public:
    Handle<InputField> inputFieldNickName;
    Handle<Text> textPlaceholder, textValidFeedback;

    void Describe(Fields& fields) override;
};

/// Checks a new nickname while it is typed. Answers true once it has been saved.
class UINicknameChangePopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_SettingNick";

    void OnClickOkay() override;

private:
    void Initialize(PopupView& view) override;
    /// Empties the field, behind which the present nickname shows.
    void RefreshUI();
    void OnInputTextValueChanged(const std::string& text);
    Task<> SaveAndClose();
};

}  // namespace Orvane::UI
