#pragma once

#include <map>

#include "engine/core/Reactive.h"
#include "engine/scene/Node.h"
#include "services/screens/ControllerFactory.h"

namespace Orvane {
class Animator;
class Button;
class Image;
class LayoutElement;
class Text;
struct LobbyUIData;
}  // namespace Orvane

namespace Orvane::UI {

/// The red dots of the tabs, which any feature may switch, also while the lobby is away.
class MenuRedDotModel : public IModel {
public:
    Reactive<bool>& GetRedDotModel(int index) { return _dicRedDotActive[index]; }

private:
    std::map<int, Reactive<bool>> _dicRedDotActive;
};

/// One tab of the lobby.
class MenuIndicatorView : public Component {
public:
    /// The preference that holds the index of the tab that the player tapped last.
    static constexpr std::string_view TabKey = "Tab";

    /// Raised by a tap, unless the tab is locked.
    Signal<> OnClickEvent;

    /// The tab opens at stage `level`.
    void Initialize(const LobbyUIData& row, int level);
    void SetFocus(bool focus, bool immediately);

    void Describe(Fields& fields) override;

private:
    /// An animator that has been switched off forgets its pose: hiding the bar would cost the tab its look.
    void OnEnable() override;
    void OnClick();

    Handle<Button> _btnClick;
    Handle<Animator> _buttonAnim;
    Handle<LayoutElement> _share;
    Handle<Image> _imageIcon;
    Handle<Text> _textMenu;
    Handle<Node> _objRedDot, _objLock, _objAnimTrigger, _objTabAction;
    /// Its share of the bar while it has the focus; the others have 1.
    float _focusedShare = 1;
    int _index = 0;
    int _level = 0;
    bool _focused = false;
};

}  // namespace Orvane::UI
