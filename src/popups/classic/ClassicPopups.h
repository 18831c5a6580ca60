#pragma once

#include <functional>

#include "services/screens/PopupController.h"

namespace Orvane::UI {

/// The score of an endless run beside the best one.
class UILegacyResultPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_LegacyResult";

    /// Call it once the best score has been raised.
    void SetText(int score);
};

/// Says that the previous version's progress is being restored.
struct UILostDataPopupController : PopupController {
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_LostData";
};

class UIContinueDataPopupView : public PopupView {
public:
    Handle<Button> btnFirst, btnSecone;
    Handle<Node> objFirst, objSecond;
    Handle<Text> textOkay, textCancel;

    void Describe(Fields& fields) override;
};

/// A choice between the previous version's saved run and the current one, however the popup is closed.
class UIContinueDataPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Continue";

    void SetText(int previousLine, int currentLine);
    bool IsPreviousChosen() const { return _isPreviousChosen; }

private:
    void Initialize(PopupView& view) override;
    void Choose(bool previous);

    bool _isPreviousChosen = true;
};

/// Confirms something drastic. Its buttons are swapped: the green `okay` is the safe choice and answers false, like the
/// background and the back key; `cancel` answers true.
class UIExitPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Exit";

    void Init(std::string_view title, std::string_view desc, std::string_view okay, std::string_view cancel);
    /// Runs right after the answer true.
    void SetClose(std::function<void()> action) { _onClose = std::move(action); }
    void OnClickOkay() override;

private:
    void Initialize(PopupView& view) override;

    std::function<void()> _onClose;
};

/// The notice of what an update has brought.
class UIUpdatePopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Update";

    void SettingStr(std::string_view title, std::string_view desc);
};

}  // namespace Orvane::UI
