#pragma once

#include <functional>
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
public:
    /// A button that shows `label`.
    static RuntimeButton& Create(std::string_view label, bool enableRichText, Node* parent = nullptr);
    /// A mini button, and a toolbar button, that shows `label` and calls `onClick`, if given, on every click.
    static RuntimeButton& CreateMiniButton(std::string_view label, bool enableRichText,
                                           std::function<void()> onClick = {}, Node* parent = nullptr);
    static RuntimeButton& CreateToolbarButton(std::string_view label, bool enableRichText,
                                              std::function<void()> onClick = {}, Node* parent = nullptr);

private:
    void OnCreate() override;
};

/// A caption and a row of other controls; also the toolbar.
class RuntimeButtonGroup : public RuntimeControl {
public:
    /// A toolbar with the caption `label`; a blank one shows none.
    static RuntimeButtonGroup& CreateToolbar(std::string_view label, Node* parent = nullptr);

    Node& Content() const { return *_contentContainer; }
    void Describe(Fields& fields) override;

private:
    Handle<Node> _contentContainer;
};

/// A header that folds the content below it away.
class RuntimeFoldButton : public RuntimeButtonGroup, public IRuntimeButton {
public:
    /// An unfolded fold headed `label`, whose content stands `indent` in.
    static RuntimeFoldButton& Create(std::string_view label, int indent, Node* parent = nullptr);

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
    /// Set to `value`, with the toggles captioned `left` (true) and `right` (false).
    static RuntimeTwoSideButton& Create(bool value, std::string_view left, std::string_view right,
                                        Node* parent = nullptr);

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
    /// A choice of `values` by SetChoices.
    static RuntimeSelectableButton& Create(int defaultIndex, std::vector<Boxed> values, Node* parent = nullptr);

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
