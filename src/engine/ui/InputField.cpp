/*
 * A one-line text field that edits a UTF-8 string from the typed events of each frame. `Update`
 * feeds them to `Apply`, which changes the value, the caret or the composition; `Show` then
 * refreshes the label, placeholder and caret. The caret is a byte offset into the value and must
 * stay on a character boundary. Text still being composed is held apart and joins the value only
 * when it is typed or focus is lost.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"

namespace Orvane {
namespace {

constexpr double BlinkSeconds = 1;

/// `text` without line breaks and other control characters.
std::string OneLine(std::string_view text) {
    std::u32string characters = Strings::ToUtf32(text);
    std::erase_if(characters, Strings::IsControl);
    return Strings::FromUtf32(characters);
}

}  // namespace

ORVANE_COMPONENT(InputField, Control, _label, _placeholder, _caret, _value, limit)

void InputField::SetValue(std::string_view value) {
    const std::string before = _value;
    SetValueWithoutNotify(value);
    // Handlers get a copy, so one that sets the value again does not change the text it was
    // handed.
    if (_value != before) onValueChanged.Raise(std::string(_value));
}

void InputField::SetValueWithoutNotify(std::string_view value) {
    std::string line = limit > 0 ? Strings::TruncateUtf16(OneLine(value), limit) : OneLine(value);
    // Setting the same text again leaves the caret where the player put it.
    if (line != _value) _caretAt = line.size();
    _value = std::move(line);
    Show();
}

void InputField::Focus() {
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _caretAt = _value.size();
    Input::SetWantsText(true);
    Show();
}

void InputField::Blur() {
    // Cleared first, so a handler that leads back here finds nothing to do, and the end of editing
    // is raised once.
    if (!std::exchange(_focused, false)) return;
    Input::SetWantsText(false);
    // The player has seen the half-composed character in the field, and expects to keep it.
    const std::string composed = std::exchange(_composition, {});
    // Goes the way of typed text, so the limit holds and `onValueChanged` comes before
    // `onEndEdit`.
    Apply({TextEvent::Kind::Text, composed});
    onEndEdit.Raise(std::string(_value));
}

void InputField::OnCreate() {
    _label->rich = false;
    _label->wrap = false;
    _label->playersText = true;
    Pointer::OnAnyPress().Connect(this, [this](const Node* hit) {
        if (!hit || !hit->IsWithin(GetNode())) Blur();
    });
    // Puts the initial value through the same cleaning and limit, without raising a change.
    SetValueWithoutNotify(_value);
}

void InputField::OnDisable() {
    Blur();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    Focus();
    if (!_focused || !_composition.empty()) return;
    const float x = event.LocalPosition(_label->GetNode()).x;
    _caretAt = 0;
    // Steps on while the middle of the next character lies left of the click, which finds the
    // nearest gap. With gaps at 0, 10 and 20, a click at 13 passes 5 but not 15 and lands on 10.
    // `i` counts characters while `_caretAt` counts bytes.
    for (std::size_t i = 0; _caretAt < _value.size() && (_label->CaretX(i) + _label->CaretX(i + 1)) / 2 < x; ++i)
        _caretAt = AfterCaret();
    Show();
}

void InputField::Update() {
    // Focus is tested for each event, because a submit ends it and the rest of the batch must then
    // be dropped.
    for (const TextEvent& event : Input::Typed())
        if (_focused) Apply(event);
    ShowCaret();
}

void InputField::Apply(const TextEvent& event) {
    const std::string before = _value;
    switch (event.kind) {
        using enum TextEvent::Kind;
        case Text: Insert(event.text); break;
        case Composition: _composition = OneLine(event.text); break;
        case Left: _caretAt = BeforeCaret(); break;
        case Right: _caretAt = AfterCaret(); break;
        case Home: _caretAt = 0; break;
        case End: _caretAt = _value.size(); break;
        case Delete: _value.erase(_caretAt, AfterCaret() - _caretAt); break;
        case Backspace: {
            // Moves the caret back and keeps its old place: in "aé" it goes from 3 to 1, and two
            // bytes are erased. At the start nothing is.
            const std::size_t end = std::exchange(_caretAt, BeforeCaret());
            _value.erase(_caretAt, end - _caretAt);
            break;
        }
        // Blurring first commits the composition, so the submitted value includes it. Returning
        // here skips a second refresh and change notice.
        case Submit: Blur(); return onSubmit.Raise(std::string(_value));
    }
    Show();
    if (_value != before) onValueChanged.Raise(std::string(_value));
}

void InputField::Insert(std::string_view text) {
    std::string line = OneLine(text);
    // Only the new text is cut, so what follows the caret is never pushed out. With a limit of 10
    // and 8 units present, 2 fit.
    if (limit > 0) line = Strings::TruncateUtf16(line, std::max(limit - Strings::Utf16Length(_value), 0));
    _composition.clear();
    _value.insert(_caretAt, line);
    _caretAt += line.size();
}

void InputField::Show() {
    // The composition is spliced into a copy; the value itself stays as it was.
    _label->SetText(std::string(_value).insert(_caretAt, _composition));
    if (_placeholder) _placeholder->SetActive(_value.empty() && _composition.empty());
    // Restarting the blink keeps the caret visible right after an edit or move.
    _blinkStart = Time::Unscaled();
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!_caret) return;
    _caret->SetActive(_focused && std::fmod(Time::Unscaled() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2);
    if (!_focused) return;
    const Node& label = _label->GetNode();
    // `CaretX` takes a character index, so the bytes before the caret are decoded and counted,
    // with the composition, to place the caret after it.
    const std::size_t characters = Strings::ToUtf32(_value.substr(0, _caretAt) + _composition).size();
    // Only across: the line's height is the template's, and a field that is still popping in must not move it.
    const float x = _caret->Parent()->ToLocal(label.ToWorld({_label->CaretX(characters), 0})).x;
    const Vec2 anchored = _caret->AnchoredPosition();
    // Shifts by the distance still to go: from local x 40 to 55, an anchored x of 12 becomes 27.
    _caret->SetAnchoredPosition({anchored.x + x - _caret->LocalPosition().x, anchored.y});
}

std::size_t InputField::BeforeCaret() const {
    std::size_t start = 0;
    // Walks from the start, keeping the last boundary before the caret; at 0 it stays at 0.
    for (std::size_t next = 0; next < _caretAt; Strings::NextCodePoint(_value, next)) start = next;
    return start;
}

std::size_t InputField::AfterCaret() const {
    std::size_t end = _caretAt;
    // At the end of the text the offset stays put, so deleting there erases nothing.
    if (end < _value.size()) Strings::NextCodePoint(_value, end);
    return end;
}

}  // namespace Orvane
