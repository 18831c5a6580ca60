#pragma once

#include "engine/scene/Template.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

class UILanguageChangeSlot : public Component {
public:
    Handle<Button> btnClick;
    Handle<Text> textLanguage;
    Handle<Node> objSelected;

    void Describe(Fields& fields) override;
};

class UILanguageChangePopupView : public PopupView {
public:
    UILanguageChangeSlot& CreateLanguageSlot();

    void Describe(Fields& fields) override;

private:
    Template _srcLanguageTemplate;
    Handle<Node> _transContent;
};

/// Lists the offered languages, each in its own words. A tap switches at once, and the popup stays open.
class UILanguageChangePopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_SettingLanguage";

private:
    void Initialize(PopupView& view) override;
};

}  // namespace Orvane::UI
