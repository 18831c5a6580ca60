#pragma once

#include <string>

#include "services/screens/PopupController.h"

namespace Orvane {

class SystemPopupView : public PopupView {
public:
    Handle<Text> textMessage;

    void SetMessage(std::string_view message);
    /// An empty text hides the cancel button.
    void SetCancelButtonText(std::string_view text);

    void Describe(Fields& fields) override;
};

/// A title, a message and one or two buttons, for alerts and questions that need no popup of their own. Both answer
/// true for OK. Unless `allowCloseClickBackground`, the background and the back key do nothing.
class SystemPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/SystemPopup";

    static Task<bool> Alert(std::string_view message, std::string_view title, std::string_view okText,
                            bool allowCloseClickBackground = true);
    static Task<bool> Dialog(std::string_view message, std::string_view title, std::string_view okText,
                             std::string_view cancelText, bool allowCloseClickBackground = true);
};

}  // namespace Orvane
