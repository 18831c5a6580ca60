#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "services/screens/PopupController.h"

namespace Orvane {
enum class SystemLanguage;
}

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
    /// The slots are made in order over this many frames, the 0.2 s in which the popup grows in at 60 frames a second:
    /// each in its own font, all at once would take the first frame past a frame's time.
    static constexpr std::size_t SlotFrames = 12;

private:
    void Initialize(PopupView& view) override;
    Task<> AddSlots(std::vector<std::string> codes);
    void AddSlot(SystemLanguage language);
};

}  // namespace Orvane::UI
