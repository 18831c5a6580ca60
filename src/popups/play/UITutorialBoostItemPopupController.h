#pragma once

#include "services/screens/PopupController.h"

namespace Orvane::UI {

class MessageBox;

class UITutorialBoostItemPopupView : public PopupView {
public:
    Handle<MessageBox> messageBox;
    /// Holds the copy, under the OK button and the finger.
    Handle<Node> transContent;
    Handle<Node> objFinger;
    /// Covers everything for the first moment.
    Handle<Node> objTouchShield;

    void Describe(Fields& fields) override;
};

/// Introduces a boost: a copy of its toggle on a dimmed screen, and a typed message. A tap on the copy answers true;
/// one elsewhere completes the message first, and then answers false.
class UITutorialBoostItemPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Panel_Tutorial BoostItem";

    void CopyObject(const Node& originObject, bool createFinger);
    void StartMessage(std::string_view localizationId);
    void OnClickCancel() override;

private:
    void Initialize(PopupView& view) override;
    Task<> WaitASecRaycast();
};

}  // namespace Orvane::UI
