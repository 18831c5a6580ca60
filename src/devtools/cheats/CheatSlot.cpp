/*
 * Drives one row of a cheat panel and keeps its input in step with whatever the row is bound to. A
 * SubScribe overload binds an item, a buff, a getter and setter, or an action; clicks and typed
 * numbers then go through Step or OnSubmit to that binding. Cheat components remove themselves on
 * creation unless permission was given earlier.
 */
#include "devtools/cheats/CheatSlot.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "services/common/TimeExtensions.h"
#include "services/items/Buffs.h"
#include "services/items/ItemModel.h"

namespace Orvane::DevTools {
namespace {

constexpr std::int64_t BuffStepSeconds = 30;

struct CheatPermission {
    bool allowed = false;
};

}  // namespace

ORVANE_REGISTER(CheatCanvas)
ORVANE_COMPONENT(CheatSlot, CheatComponent, _textLabel, _btnValueMinus, _btnValuePlus, _btnClick, _inputField)

void CheatComponent::AllowCheats() {
    Global<CheatPermission>().allowed = true;
}

void CheatComponent::OnCreate() {
    // Permission is read only here, at creation, so AllowCheats must come first; calling it later
    // does not bring a destroyed node back.
    if (!Global<CheatPermission>().allowed) GetNode().Destroy();
}

void CheatSlot::OnStart() {
    _btnClick->onClick.Connect(this, [this] { onClickEvent.Raise(); });
    _inputField->onEndEdit.Connect(this, &CheatSlot::OnSubmit);
    _btnValuePlus->onClick.Connect(this, &CheatSlot::OnClickPlus);
    _btnValueMinus->onClick.Connect(this, &CheatSlot::OnClickMinus);
}

CheatSlot& CheatSlot::SetButtonType(CheatType type) {
    _btnValueMinus->SetNodeActive(type == CheatType::Integer);
    _inputField->SetNodeActive(type == CheatType::Integer);
    _btnValuePlus->SetNodeActive(type == CheatType::Integer);
    _btnClick->SetNodeActive(type == CheatType::Function);
    return *this;
}

CheatSlot& CheatSlot::SetLabel(std::string_view label) {
    if (_textLabel) _textLabel->SetText(label);
    return *this;
}

CheatSlot& CheatSlot::SubScribe(std::shared_ptr<ItemModel> itemModel) {
    _itemModel = std::move(itemModel);
    if (_itemModel) _itemModel->ItemValue.Subscribe(this, &CheatSlot::Refresh);
    return *this;
}

CheatSlot& CheatSlot::SubScribe(std::shared_ptr<BuffModel> buffModel) {
    _buffModel = std::move(buffModel);
    if (!_buffModel) return *this;
    _buffModel->RemainTime.Subscribe(this, [this](Brel::SecureDateTime end) {
        // MinValue is taken as no end time, and the input is left as it is.
        if (end.DateTime() == DateTime::MinValue()) return;
        // Integer division drops the fraction: with 95.7 seconds left, the input shows 95.
        _inputField->SetValue(ToString(TimeExtensions::RemainDateTime(end).Ticks() / TimeSpan::TicksPerSecond));
    });
    return *this;
}

CheatSlot& CheatSlot::SubScribe(std::function<int()> getter, std::function<void(int)> setter) {
    GetValueEvent = std::move(getter);
    if (setter) SetValueEvent.Connect(this, std::move(setter));
    return *this;
}

CheatSlot& CheatSlot::SubScribe(std::function<void()> function) {
    onClickEvent.Connect(this, std::move(function));
    return *this;
}

// An item goes before a buff, and a buff before the getter. OnSubmit and Step test in the same
// order, so change the three together.
void CheatSlot::Refresh() {
    if (_itemModel) return _inputField->SetValue(ToString(_itemModel->Amount()));
    if (_buffModel)
        return _inputField->SetValue(TimeExtensions::RemainDateTime(_buffModel->RemainTime.Value()).ToString());
    _inputField->SetValue(ToString(CustomValue()));
}

void CheatSlot::OnSubmit(const std::string& text) {
    // Text that does not parse becomes -1 and leaves by the same exit as a negative number, while
    // 0 is accepted.
    const int number = ParseInt(text).value_or(-1);
    if (number < 0) return;
    if (_itemModel) {
        _itemModel->ItemValue.SetValue(number);
    } else if (_buffModel) {
        // The model holds an end time, not a length: typing 90 ends the buff 90 seconds from now.
        _buffModel->RemainTime.SetValue(Clock::UtcNow().AddSeconds(number));
    } else {
        SetValueEvent.Raise(number);
    }
    onValueChanged.Raise();
    // Comes after the write and the listeners, so the input shows what the binding now reports,
    // which a setter may have made different from the typed number.
    Refresh();
}

void CheatSlot::OnClickPlus() {
    Step(1);
    onValueChanged.Raise();
}

void CheatSlot::OnClickMinus() {
    if (_itemModel && _itemModel->Amount() <= 0) return;
    Step(-1);
    if (_itemModel) onValueChanged.Raise();
}

void CheatSlot::Step(int direction) {
    if (_itemModel) return _itemModel->ItemValue.SetValue(_itemModel->Amount() + direction);
    if (_buffModel) return BuffContainer::AddBuffRemainTime(_buffModel->BuffId, direction * BuffStepSeconds);
    // The sum is sent and shown without asking the getter again: from 7, plus raises 8 and writes
    // 8.
    const int value = Brel::SecureInt(CustomValue()) + direction;
    SetValueEvent.Raise(value);
    _inputField->SetValue(ToString(value));
}

}  // namespace Orvane::DevTools
