#pragma once

#include <vector>

#include "devtools/kit/Kit.h"

namespace Orvane {
class Button;
}

namespace Orvane::DevTools {

class IRuntimeButton {
public:
    Signal<> OnClick;

protected:
    ~IRuntimeButton() = default;
};

/// Also the mini, segment and toolbar buttons, which differ only in their pieces.
class RuntimeButton : public RuntimeControl, public IRuntimeButton {
    void OnCreate() override;
};

/// A caption and a row of other controls; also the toolbar.
class RuntimeButtonGroup : public RuntimeControl {
public:
    Node& Content() const { return *_contentContainer; }
    void Describe(Fields& fields) override;

private:
    Handle<Node> _contentContainer;
};

/// A header that folds the content below it away.
class RuntimeFoldButton : public RuntimeButtonGroup, public IRuntimeButton {
public:
    Signal<> OnChangedContent;

    /// True while folded. Only the header and SetValue change it, never a control in the content.
    bool Value() const { return _value; }
    void SetValue(bool folded);
    void SetSubText(std::string_view text);
    float IndentValue() const;
    void SetIndentValue(float indent);
    void AddContent(Node& element);
    void RemoveContent(Node& element);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Button> _header;
    Handle<Node> _foldedIcon, _unfoldedIcon;
    Handle<Text> _subLabel;
    bool _value = false;
};

class RuntimeToggleButton : public RuntimeControl, public IReactiveValueChangedCallback {
public:
    bool Value() const { return _value; }
    /// Raises nothing; only a click does.
    void SetValue(bool on);
    void OnUpdateValue(const Boxed& value) override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Node> _checked;
    bool _value = false;
};

/// On or off, as two toggles side by side.
class RuntimeTwoSideButton : public RuntimeButtonGroup, public IReactiveValueChangedCallback {
public:
    Handle<RuntimeToggleButton> LeftToggle, RightToggle;

    bool Value() const { return _value; }
    /// Raises OnValueChanged, also when nothing changes.
    void SetValue(bool value);
    void OnUpdateValue(const Boxed& value) override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    bool _value = false;
};

/// One of several values, as a row of toggles of which the chosen one is always on.
class RuntimeSelectableButton : public RuntimeButtonGroup, public IReactiveValueChangedCallback {
public:
    /// An index outside `values` chooses none.
    void SetChoices(int defaultIndex, std::vector<Boxed> values);

    /// Empty while none is chosen.
    Boxed Value() const { return _index < 0 ? Boxed() : _valueArray[_index]; }
    /// Raises OnValueChanged when the choice changes; a value that is not offered chooses none.
    void SetValue(const Boxed& value);
    void OnUpdateValue(const Boxed& value) override { Choose(GetIndex(value)); }

private:
    int GetIndex(const Boxed& value) const;
    /// True when that changed the choice.
    bool Choose(int index);

    std::vector<Boxed> _valueArray;
    int _index = -1;
};

}  // namespace Orvane::DevTools
