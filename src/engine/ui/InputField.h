#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace Orvane {

class Text;
struct TextEvent;

/// One line of typed text, shown in the descendant "label". A tap gives it the focus and places the descendant
/// "caret"; a press elsewhere or the return key ends the edit. "placeholder" shows while it is empty.
class InputField : public Control, public IPressHandler {
public:
    Signal<const std::string&> onValueChanged;
    /// The return key.
    Signal<const std::string&> onSubmit;
    /// The focus has gone.
    Signal<const std::string&> onEndEdit;

    /// The greatest length in UTF-16 units; 0 for none.
    int limit = 0;

    /// Without what an input method is still composing.
    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value);
    void SetValueWithoutNotify(std::string_view value);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Blur();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void Update() override;

    void Apply(const TextEvent& event);
    void Insert(std::string_view text);
    void Show();
    void ShowCaret();
    /// The character boundaries on either side of the caret.
    std::size_t BeforeCaret() const;
    std::size_t AfterCaret() const;

    Handle<Text> _label;
    OptionalHandle<Node> _placeholder;
    OptionalHandle<Node> _caret;
    std::string _value;
    std::string _composition;
    /// In bytes of the value, always between two characters.
    std::size_t _caretAt = 0;
    double _blinkStart = 0;
    bool _focused = false;
};

}  // namespace Orvane
