#pragma once

#include "services/screens/PopupController.h"

namespace Orvane {

/// One line of text that closes itself. It stays through a change of scene.
class ToastMessage : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_ToastMessage";

    static void Message(std::string_view message, bool sound = true);

private:
    void Initialize(PopupView& view) override;
    Task<> CloseWhenRead();
};

}  // namespace Orvane
